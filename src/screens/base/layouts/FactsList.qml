import QtQuick
import Taldris

// A PagedList of players, whose rows are cards of facts.
ListFrame {
    ListRowCard { facts: true }
}
