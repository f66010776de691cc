#pragma once

#include <string>

#include "presentation/key.h"

// The names and sprite names of resources, factories and units. A number outside a table has a fallback.
namespace taldris::Map {

// By resource id (`ResourceInfo::number`). The text is the resource's name.
std::string factoryTypeText(int factoryType);
Key factoryTypeKey(int factoryType);
std::string resourceImage(int factoryType);
std::string factoryImage(int factoryType);

// By market number (`UnitInfo::marketNumber`).
std::string weaponTypeText(int weaponType);
std::string weaponImage(int weaponType);

// By build number (`UnitInfo::buildNumber`).
std::string weaponBuildTypeText(int weaponType);
std::string weaponBuildImage(int weaponType);

}  // namespace taldris::Map
