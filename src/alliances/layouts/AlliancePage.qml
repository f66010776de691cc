import QtQuick
import Taldris

// What every AlliancePage has, but for the subtitle, which each places itself.
PageFrame {}
