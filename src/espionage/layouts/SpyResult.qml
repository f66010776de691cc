import QtQuick
import Taldris

AreaFrame {
    footer: ActionButton { of: screen.gobackSpyCenter }

    Card {
        Line {
            spacing: Theme.padding

            Picture { of: screen.img_country }
            Caption { of: screen.txt_country }
        }
    }
    Banner {
        Sheet { of: screen.gifPlayer }
        Caption { of: screen.spyText1; centered: true; font.bold: true }
        Section {
            of: screen.spyTextLL2
            visible: of.active && screen.spyText2.text !== ""

            Caption { of: screen.spyText2; centered: true }
        }
    }
    Card {
        of: screen.spyIntelligenceLL
        spacing: Theme.gap

        Heading { of: screen.txt_spyI0 }
        RowColumn {
            of: screen.findings

            Section {
                Divider {}
                Line {
                    spacing: Theme.padding

                    Picture { of: row.picture; size: 30 }
                    Caption { of: row.finding }
                }
            }
        }
    }
}
