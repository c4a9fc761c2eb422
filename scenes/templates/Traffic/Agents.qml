import QtQuick3D

// Holds the vehicles of all routes.
Node {}
