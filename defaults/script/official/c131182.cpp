// You can control only 1 face-up card of this card's name. While this card is face-up in your
// Monster Zone, your opponent's monsters cannot attack your other face-up monsters. At the end of
// the Battle Phase in which this card was destroyed by battle: Special Summon it to your opponent's
// field. If this card is destroyed by a Spell or Trap effect: target 1 monster your opponent
// controls; destroy it.
#include "card_script.h"

namespace c131182 {

constexpr Passcode id = 131182;
constexpr Location kEverywhere = static_cast<Location>(0xff);

static bool controls_one(Player player) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_ONFIELD).Where(aux::FaceupFilter([](Card c) { return c.IsCode(id); })));
}

static bool sumcon(Effect e) { return controls_one(e.GetHandlerPlayer()); }

static bool splimit(Effect, Effect, Player, SummonType, Position, Player to) {
  return !controls_one(to);
}

static bool lure(Effect e, Card c) { return c.IsFaceup() && c != e.GetHandler(); }

static void mark(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE);
}

static bool spcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) {
    Duel::SpecialSummon(c, call.tp, {.to = call.Opponent(), .position = POS_FACEUP});
  }
}

static bool descon(const Call& call) {
  return call.Handler().IsReason(REASON_EFFECT) && call.re && call.re.IsSpellTrapEffect();
}

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group target;
  if (Duel::IsExistingTarget(monsters))
    target = step::Target(call.tp, HINTMSG_DESTROY, monsters, 1, 1);
  return step::Declare(call, CATEGORY_DESTROY, TheCards(target));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_SUMMON)
      .SetCondition(sumcon)
      .RegisterWithClones({EFFECT_CANNOT_FLIP_SUMMON});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(splimit)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(lure)
      .Register();

  Watcher(c, EVENT_BATTLE_DESTROYED).SetOperation(mark).Register();

  ForcedTrigger(c, kEverywhere, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c131182
