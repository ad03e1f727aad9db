// Start-up measurement (tools/startzeit.sh): with MORVEX_STARTMESSUNG=NAME in
// the environment the program ends as soon as the first paint of its widget
// named NAME has returned, so that the time from process start to the first
// painted board is the process's run time. Without the variable nothing changes.
#pragma once

class QCoreApplication;

void StartMessungEinrichten(QCoreApplication& anwendung);
