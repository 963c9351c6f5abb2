#pragma once

namespace launcher {

class LauncherForm;

// The launcher bar's handlers, attached to its window when it is made: wireLauncher connects the
// controls and gives each timer of the bar its tick from the table beside the handlers.
void wireLauncher(LauncherForm& bar);

void Launcher_Form_Load(LauncherForm& bar);
void Launcher_Form_Unload(LauncherForm& bar);
void Command1_Click(LauncherForm& bar, int index);
void Command1_MouseMove(LauncherForm& bar, int index);
void Command2_Click(LauncherForm& bar);
void Command2_MouseMove(LauncherForm& bar);
void Command3_Click(LauncherForm& bar);
void Command3_MouseMove(LauncherForm& bar);

// The timers' ticks.
void StartKidou_Timer(LauncherForm& bar);
void LaunchHyouzi_Timer(LauncherForm& bar);
void GomibakoHyouzi_Timer(LauncherForm& bar);

} // namespace launcher
