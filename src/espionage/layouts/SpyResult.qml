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
                    // A finding of one figure, "Troops: 56,400", sets its name small over its value, as the War
                    // Room's forces do; any other stays as it is written.
                    Section {
                        id: finding

                        readonly property var facts: Host.facts(row.finding.text)
                        readonly property bool isFigure: facts.length === 1 && facts[0].label !== ""

                        spacing: 0

                        Note { of: row.finding; source: finding.isFigure ? finding.facts[0].label : "" }
                        Caption { of: row.finding; source: finding.isFigure ? finding.facts[0].value : of.text }
                    }
                }
            }
        }
    }
}
