import QtQuick
import Taldris

// The votes cast on a request, under the request as a card: its tally and its time left a grid, as on the request's
// own screen.
ListFrame {
    plainSubTitle: false
    heading: Card {
        Facts { of: screen.subTitle }
    }

    ListRowCard {}
}
