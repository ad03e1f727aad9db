// Installs a factory of accessible interfaces once in the run, however many
// widgets ask for it: Qt keeps every installed factory and asks each in turn.
#pragma once

#include <QAccessible>

template <QAccessible::InterfaceFactory Fabrik>
void ZugangsFabrikEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)eingerichtet;
}
