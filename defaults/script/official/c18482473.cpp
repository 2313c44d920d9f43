// Activate 1 of these effects:
// - This turn, Elemental HERO monsters you control inflict piercing battle damage.
// - Target cards your opponent controls, up to the number of face-up Elemental HERO monsters you
//   control; destroy them.
// - Add 1 Elemental HERO monster from your Graveyard to your hand, or Special Summon it.
// - This turn, Elemental HERO monsters can attack directly.
// You can only activate 1 card of this name per turn, and each of the first and last effects once
// per turn.
#include "families/hero.h"

namespace c18482473 {

constexpr Passcode id = 18482473;
constexpr Passcode kDirect = id + 100;
enum Mode { kPierce = 1, kDestroy, kRecover, kDirectAttack };

static bool is_elemental_monster(Card c) {
  return c.IsMonster() && c.IsSetCard(SET_ELEMENTAL_HERO);
}

static int elementals(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_ELEMENTAL_HERO);
  }));
}

static Query destroyed(Player tp) { return Opposing(tp, LOCATION_ONFIELD); }

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where(is_elemental_monster)
      .Where(step::AbleToHandOrSummon(call));
}

static bool target(const Call& call) {
  if (call.chkc) return call.e.GetLabel() == kDestroy && destroyed(call.tp).Matches(call.chkc);
  int n = elementals(call.tp);
  std::vector<EffectChoice> modes = {
      {!Duel::HasFlagEffect(call.tp, id), aux::Stringid(id, 1)},
      {n >= 1 && Duel::IsExistingTarget(destroyed(call.tp)), aux::Stringid(id, 2)},
      {Duel::IsExistingMatchingCard(recovered(call)), aux::Stringid(id, 3)},
      {!Duel::HasFlagEffect(call.tp, kDirect), aux::Stringid(id, 4)},
  };
  if (call.IsProbe()) {
    return std::any_of(modes.begin(), modes.end(),
                       [](const EffectChoice& m) { return m.available; });
  }
  int mode = Duel::SelectEffect(call.tp, modes);
  call.e.SetLabel(mode);
  switch (mode) {
    case kDestroy: {
      call.e.SetCategory(CATEGORY_DESTROY).SetProperty(EFFECT_FLAG_CARD_TARGET);
      Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(step::Target(call.tp, HINTMSG_DESTROY,
                                                                     destroyed(call.tp), 1, n)));
      break;
    }
    case kRecover:
      call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON).SetProperty(EFFECT_FLAG_NONE);
      Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
      Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
      Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                     CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
      break;
    default:
      call.e.SetCategory(CATEGORY_NONE).SetProperty(EFFECT_FLAG_NONE);
  }
  return true;
}

// A rule for the player's Elemental HERO monsters, and those on the sides given, for this turn.
static void grant(const Call& call, Passcode flag, int hint, Code code, Location opposing) {
  Duel::RegisterFlagEffect(call.tp, flag, RESET_PHASE | PHASE_END);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, hint));
  FieldEffect(call.Handler(), code)
      .SetTargetRange(LOCATION_MZONE, opposing)
      .SetTarget([](Effect, Card c) { return c.IsSetCard(SET_ELEMENTAL_HERO); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void recover(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 6), recovered(call));
  if (card) step::ToHandOrSummon(call, card, aux::Stringid(id, 7));
}

static void activate(const Call& call) {
  switch (call.e.GetLabel()) {
    case kPierce:
      return grant(call, id, 5, EFFECT_PIERCE, LOCATION_NONE);
    case kDestroy:
      step::DestroyTargets(call);
      return;
    case kRecover:
      return recover(call);
    case kDirectAttack:
      return grant(call, kDirect, 8, EFFECT_DIRECT_ATTACK, LOCATION_MZONE);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c18482473
