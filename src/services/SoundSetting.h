#pragma once
#include <QString>
#include <functional>

// The sound setting of the run. The menu holds it in its hidden text box and installs a source
// that reads that text; the clips ask here before they play.
namespace SoundSetting {
// Installs the source of the setting's text; an empty function removes it.
void setSource(std::function<QString()> source);
// On when the numeric value of the text is 1; on as well when no source is installed.
bool isOn();
} // namespace SoundSetting
