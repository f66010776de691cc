#pragma once

#include <string>

#include "combat/war_result.h"
#include "core/war_operation.h"
#include "engine/widgets.h"
#include "presentation/sprite_sheet_player.h"

namespace taldris {

// A battle as one screen tells it. The war room and the news word the first three differently.
struct BattleAccount {
    std::string headline;
    std::string attackerCaption, defenderCaption;  // over the two columns of losses
    std::string attackerName, defenderName;        // for the reader's sentences
    WarOperation operation = WarOperation::None;
    WarResult result;
};

// The report of one battle (BattleReport.qml), as a member of a screen.
class BattleReport : public Panel {
public:
    explicit BattleReport(Node* screen);

    // Starts the battle's sound and its animation; a screen calls it each time it is shown.
    void play(WarOperation operation, int WarWin);
    void draw(const BattleAccount& battle, bool isReaderOn);

    // The heads of the columns. They have no picture and are disabled until a screen gives them a use.
    Button txt_country_attacker{this, "txt_country_attacker"};
    Button txt_country_defender{this, "txt_country_defender"};

private:
    struct LossRow : Row {
        using Row::Row;

        Image icon{this, "icon"};
        Label subject{this, "subject"};
        Label attacker{this, "attacker"};
        Label defender{this, "defender"};
    };

    GifPlayer gifPlayer{this, "gifPlayer"};
    Label gameDate{this, "gameDate"};
    Label titleTextAttacker{this, "titleTextAttacker"};
    Panel warResultsShow{this, "warResultsShow"};
    Rows<LossRow> losses{&warResultsShow, "losses"};
    Label txt_BallisticAttack{&warResultsShow, "txt_BallisticAttack"};
    Label txt_IndustryAttack{&warResultsShow, "txt_IndustryAttack"};
    Label txt_SuperPowers{this, "txt_SuperPowers"};
};

}  // namespace taldris
