import QtQuick
import Taldris

// A BattleReport: the attacker's figures stand on one side and the defender's on the other.
Section {
    of: screen.battleReport

    Banner {
        Sheet { of: screen.gifPlayer; implicitHeight: 96 }
        Tagline { of: screen.gameDate; centered: true }
        Caption { of: screen.titleTextAttacker; centered: true; font.bold: true }
    }
    Line {
        BattleSide { of: screen.txt_country_attacker }
        BattleSide { of: screen.txt_country_defender }
    }
    Card {
        id: losses

        // The names between the two columns of figures take this share of the card, enough for a unit's name of two
        // words on one line; a figure needs less.
        readonly property real namesShare: 0.46

        of: screen.warResultsShow
        spacing: Theme.gap

        RowColumn {
            of: screen.losses
            spacing: 8

            Line {
                spacing: 6

                Caption { of: row.attacker; visible: true; centered: true; font.bold: true; Layout.preferredWidth: 1 }
                Line {
                    Layout.fillWidth: false
                    Layout.preferredWidth: Math.round(losses.width * losses.namesShare)
                    spacing: 8

                    Picture { of: row.icon; size: 28 }
                    Note { of: row.subject }
                }
                Caption { of: row.defender; centered: true; font.bold: true; Layout.preferredWidth: 1 }
            }
        }
        Divider { visible: screen.txt_BallisticAttack.active || screen.txt_IndustryAttack.active }
        // A strike's own figures, "Missiles launched: 25", as a grid of labels and values.
        Facts { of: screen.txt_BallisticAttack }
        Facts { of: screen.txt_IndustryAttack }
    }
    Note { of: screen.txt_SuperPowers; centered: true }
}
