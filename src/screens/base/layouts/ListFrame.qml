import QtQuick
import Taldris

// What every PagedList has. Its one child lays out a row.
PageFrame {
    id: frame

    default property alias rowLayout: rows.rowLayout
    // Anything more that a list shows above its rows.
    property alias heading: heading.data
    // A list whose heading draws the caption otherwise, as a card of facts, turns the plain one off.
    property bool plainSubTitle: true

    // In the title bar, as an area screen has its jump, so that it is in view wherever the list is scrolled.
    moreButtons: IconButton {
        of: screen.scrollToTop
        sprite: "ui_up"
        visible: screen.tbl_data_content.active && rows.of.rowSlots.length > 3
    }

    // The page buttons are made only while they are shown.
    footer: Line {
        Loader {
            active: screen.imageBack.active
            visible: active
            sourceComponent: IconButton { of: screen.imageBack; sprite: "ui_page_back" }
        }
        ActionButton { of: screen.areaMenu }
        Loader {
            active: screen.imageForward.active
            visible: active
            sourceComponent: IconButton { of: screen.imageForward; sprite: "ui_page_forward" }
        }
    }

    content: [
        Caption { of: screen.subTitle; ordinaryColor: Theme.dim; visible: frame.plainSubTitle && of.active && text !== "" },
        Section { id: heading; visible: children.length > 0 },
        OptionRows { of: screen.actions },
        Section {
            of: screen.tbl_data_content

            RowColumn { id: rows; of: screen.rows }
        },
        Banner {
            of: screen.animationLL

            Sheet { of: screen.gifPlayer }
            Caption { of: screen.animationTxt; centered: true }
        },
        // The search and the page number are made only for a list that offers them, since most do not.
        Loader {
            active: screen.playerSearch.active
            visible: active
            Layout.fillWidth: true
            sourceComponent: PlayerSearchCard {}
        },
        Loader {
            active: screen.topHeader.active
            visible: active
            Layout.fillWidth: true
            sourceComponent: Card {
                of: screen.topHeader

                Line {
                    Field { of: screen.PageNumberInputField }
                    ActionButton { of: screen.goToPage; tone: "plain" }
                }
            }
        }
    ]
}
