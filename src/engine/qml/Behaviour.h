#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>
class Behaviour : public QObject { Q_OBJECT
QML_ELEMENT };
