#pragma once

#include <string>

#include "core/news_type.h"

namespace taldris::News {

// The sentence of a general news row or of a world mission's outcome, without a closing period; empty for a type that
// has none. `newsData` is the figure that it shows.
std::string generalNewsText(NewsType newsType, int newsData);

// The sprite of the world mission that the code reports, or that of the general news.
std::string generalNewsImage(NewsType newsType);

}  // namespace taldris::News
