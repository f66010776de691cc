import QtQuick
import Taldris

// The votes cast on a request, under the request as a card: its tally and its time left a grid, as on the request's
// own screen.
ListFrame {
    plainSubTitle: false
    heading: Card {
        id: request

        // The sender, small and dim over the request in bold, as on the list's cards; the own vote and the tally
        // under them.
        readonly property var head: Host.pieces(screen.subTitle.text, (screen.subTitle.values || []).slice(0, 2))
        readonly property bool headed: head.length > 2

        Note { of: screen.subTitle; source: request.head[0] ?? ""; visible: request.headed }
        Caption { of: screen.subTitle; source: request.head[1] ?? ""; font.bold: true; visible: request.headed }
        Facts { of: screen.subTitle; source: request.headed ? request.head[2] : of.text }
    }

    ListRowCard {}
}
