// You can Normal Summon this card without Tributing; its original ATK becomes 1500 and its original
// DEF 1000, and it is destroyed during the End Phase. While this card is face-up on the field, you
// cannot Special Summon monsters, except Fiends. Once per turn: banish 1 Archfiend card from your
// hand or Graveyard, then target 1 card on the field; destroy it.
#include "card_script.h"
#include "families/archfiend.h"

namespace c28423537 {

constexpr Passcode id = 28423537;
constexpr ResetFlags kDestructionReset =
    RESET_EVENT | ((RESETS_STANDARD | RESET_MSCHANGE | RESET_OVERLAY) &
                   ~(RESET_TOFIELD | RESET_LEAVE | RESET_TEMP_REMOVE));

static bool ntcon(Effect, Card c, int min_tributes) {
  return archfiend::MayGoWithoutTributes(c, min_tributes);
}

static void destroy_self(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void ntop(const Call& call) {
  Card c = call.c;
  ArrivalEffect(c, EFFECT_SET_BASE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(1500).Register();
  ArrivalEffect(c, EFFECT_SET_BASE_DEFENSE).WhileIn(LOCATION_MZONE).SetValue(1000).Register();
  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetOperation(destroy_self)
      .SetReset(kDestructionReset)
      .Register();
}

static bool splimit(Effect, Card c) { return c.GetRace() != RACE_FIEND; }

static bool rmfilter(Card c) {
  return archfiend::IsMember(c) &&
         (c.IsLocation(LOCATION_HAND) || aux::SpElimFilter(c, {.faceup = true}));
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(ntcon)
      .SetOperation(ntop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(splimit)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::Banish(Yours(LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE, rmfilter)))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARCHFIEND}};
}

}  // namespace c28423537
