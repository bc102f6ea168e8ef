/*
 * Lists a component for sprite drawing when enabled, and unlists it when disabled.
 */
#include "engine/render/sprite_source.h"

#include "engine/render/drawn_list.h"

void SpriteSource::OnEnable() { DrawnList<SpriteSource>::Add(this); }
void SpriteSource::OnDisable() { DrawnList<SpriteSource>::Remove(this); }
