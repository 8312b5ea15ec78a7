/*
 * Holds one installed function that returns the setting's text, and reads that text as a number on
 * each call to isOn.
 */
#include "services/SoundSetting.h"

#include "platform/DutchNumbers.h"

namespace {
std::function<QString()>& installedSource() {
    static std::function<QString()> source;
    return source;
}
} // namespace

void SoundSetting::setSource(std::function<QString()> source) {
    installedSource() = std::move(source);
}

bool SoundSetting::isOn() {
    const auto& source = installedSource();
    if (!source)
        return true;
    // The text is read afresh on each call, so a change in the source counts at once; any value
    // other than 1 means off.
    return DutchNumbers::leadingValue(source()) == 1;
}
