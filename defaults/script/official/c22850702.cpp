// 1 Tuner + 1 or more LIGHT or DARK non-Tuner monsters. If this card is Special Summoned: you can
// target 1 card on the field; banish it. If LIGHT monsters were among its materials, your Synchro
// Monsters are unaffected by the activated effects of your opponent's monsters; if DARK monsters
// were, your monsters cannot be destroyed by battle.
#include "families/chaos.h"

namespace c22850702 {

constexpr Passcode id = 22850702;
constexpr Attribute kBoth = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK;

static bool immbttlcon(Effect e) {
  std::optional<int> kept = e.GetHandler().GetFlagEffectLabel(id);
  return kept && (*kept & e.GetLabel()) != 0;
}

static bool immval(Effect e, Effect applying) {
  if (!applying.IsActivated()) return false;
  LinkInfo link = Duel::GetChainInfo(0);
  return link.triggering_player == e.GetHandlerPlayer().Opponent() &&
         (link.triggering.type & TYPE_MONSTER) != TYPE_NONE;
}

static void valcheck(Effect, Card c) {
  auto attributes = static_cast<Attribute>(
      c.GetMaterial().GetBitwiseOr([](Card m) { return m.GetOriginalAttribute(); }) & kBoth);
  if (attributes == ATTRIBUTE_NONE) return;
  int text = attributes == kBoth ? 3 : attributes == ATTRIBUTE_LIGHT ? 1 : 2;
  c.RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_LEAVE | RESET_TEMP_REMOVE)),
      {.property = EFFECT_FLAG_CLIENT_HINT,
       .label = attributes,
       .description = aux::Stringid(id, text)});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfAttribute(kBoth)),
                            .required = material::OfAttribute(kBoth)});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::BanishTarget(Anyones(LOCATION_ONFIELD)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_IMMUNE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(ATTRIBUTE_LIGHT)
      .SetCondition(immbttlcon)
      .SetTarget([](Effect, Card monster) { return monster.IsType(TYPE_SYNCHRO); })
      .SetValue(immval)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabel(ATTRIBUTE_DARK)
      .SetCondition(immbttlcon)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(valcheck).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22850702
