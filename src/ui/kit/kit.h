#pragma once

// All of the interface kit, for the files that lay out screens. See docs/screens.md.

#include "engine/animation/animator.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sparkles.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/entities.h"
#include "ui/kit/frames.h"
#include "ui/kit/pictures.h"
#include "ui/kit/readouts.h"
#include "ui/kit/texts.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_text_mesh.h"
#include "ui/widgets/super_button.h"
