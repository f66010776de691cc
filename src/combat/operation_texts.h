#pragma once

#include <string>

// What the player sees of a war operation. Any code has a text and a sprite.
namespace taldris::War {

// Its description; for a code that names nothing, the prompt to select one.
std::string warOperationType(int selectedMission);
// The same as the war room's row shows it: for no operation, the row's own prompt.
std::string warOperationRow(int selectedMission);
std::string CheckWarImage(int selectedMission);

// The sprite of the war room's send button.
std::string sendWarImage(int windowType);

}  // namespace taldris::War
