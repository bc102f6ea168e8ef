/*
 * Names the advert kinds and outcomes that adverts report to analytics.
 */
#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(AdType, REWARDED, INTERSTITIAL, REWARDED_INTERSTITIAL, BANNER, MREC);
NAMED_ENUM(AdCompletionStatus, STARTED, ENDED, FAILED, REWARDED);
