// You can Tribute face-up Continuous Spells and Traps you control for the Tribute Summon of this
// card. If this card is Tribute Summoned: it is unaffected by other cards' effects of the same card
// types (Monster, Spell, Trap) as the Tributes used for its summon. Once per turn (Quick Effect),
// if this card was Tribute Summoned: you can banish 1 Continuous Spell or Trap from your Graveyard,
// then target 1 other card on the field; destroy it.
#include "card_script.h"

namespace c21377582 {

constexpr Passcode id = 21377582;
constexpr CardType kKinds[] = {TYPE_MONSTER, TYPE_SPELL, TYPE_TRAP};

static void valcheck(Effect e, Card c) {
  CardType kinds = TYPE_NONE;
  for (Card tribute : c.GetMaterial()) {
    kinds |= tribute.GetOriginalType() & (TYPE_MONSTER | TYPE_SPELL | TYPE_TRAP);
  }
  e.SetLabel(kinds);
}

static bool tributed(const Call& call) { return call.Handler().IsTributeSummoned(); }

static bool immval(Effect e, Effect other) {
  return other.IsActiveType(e.GetLabel<CardType>()) && other.GetOwner() != e.GetHandler();
}

static void immop(const Call& call) {
  Card c = call.Handler();
  // A summon without materials ran no check: the label is an earlier summon's.
  CardType kinds =
      c.GetMaterialCount() > 0 ? call.e.GetLabelObject<Effect>().GetLabel<CardType>() : TYPE_NONE;
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetLabel(kinds)
      .SetValue(immval)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  for (int i = 0; i < 3; ++i) {
    if (!(kinds & kKinds[i])) continue;
    c.RegisterFlagEffect(
        0, RESET_EVENT | RESETS_STANDARD,
        {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 3 + i)});
  }
}

static bool continuous(Card c) { return c.IsType(TYPE_CONTINUOUS); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_ADD_EXTRA_TRIBUTE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(continuous))
      .SetValue(POS_FACEUP)
      .Register();

  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(valcheck).Register();
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(check)
      .SetCondition(tributed)
      .SetOperation(immop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(tributed)
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, continuous)))
      .Does(action::DestroyTarget(
          [](const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21377582
