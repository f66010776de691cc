import QtQuick
import Taldris

ListFrame {
    ListRowCard {}
}
