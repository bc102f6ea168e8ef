/*
 * Chooses between the two addresses at each call, by the platform in the current settings.
 */
#include "services/device/open_platform_specific_url.h"

#include "platform/phone/links.h"
#include "platform/settings.h"

void OpenPlatformSpecificURL::OpenURL() const {
    Links::Open(Settings::Current().device.platform == DevicePlatform::IPhone ? urlIOS : urlAndroid);
}
