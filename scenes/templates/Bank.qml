import QtQuick
import Vellocarta

// The owner of every square that no player owns. There is nothing of it to see.
Item {
    Behaviour { type: "BankPlayer" }
}
