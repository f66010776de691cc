#pragma once

// All of `namespace Map`: the tables that turn codes into texts and sprite names.
#include "presentation/map_countries.h"
#include "presentation/map_goods.h"
#include "presentation/map_leaders.h"
#include "presentation/map_time.h"
