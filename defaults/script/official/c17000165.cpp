// Once per turn: you can target 1 face-up monster with 0 ATK you control and 1 DARK Reptile monster
// in your Graveyard; destroy the first, and if you do, Special Summon the second. Once per turn, if
// your opponent activates a monster effect: you can target 1 face-up monster with 0 ATK your
// opponent controls; take control of it, then Special Summon 1 Reptilianne Token to your opponent's
// field.
#include "families/reptilianne.h"

namespace c17000165 {

constexpr Passcode id = 17000165;

// The data is built on the first call and kept, so the returned reference stays valid for later
// calls.
static const MonsterData& token() {
  static const MonsterData data = reptilianne::Token(Archetype{0});
  return data;
}

// GetMZoneCount counts free zones as if m had already left. With a full field a monster in the
// main zones still qualifies, because its own zone is freed for the summon.
static Query destroyed(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card m) {
    return reptilianne::IsFaceupZeroAttack(m) && Duel::GetMZoneCount(tp, m) > 0;
  });
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card m) { return m.IsAttribute(ATTRIBUTE_DARK) && m.IsRace(RACE_REPTILE); })
      .Where(step::Summonable(call));
}

// The two targets obey different filters, so a check of one replacement card is refused outright.
static bool sptg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(destroyed(call)) && Duel::IsExistingTarget(revived(call));
  }
  Group first = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
  // Remembers which target is to be destroyed. The chain keeps both targets in one group, and spop
  // needs this to tell them apart.
  call.e.SetLabelObject(first.GetFirst());
  Group second = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(first));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(second));
  return true;
}

static void spop(const Call& call) {
  Card first = call.e.GetLabelObject<Card>();
  // Taking the first target out of the chain's group leaves the one to summon.
  Card second = (Duel::GetChainInfo().target_cards - first).GetFirst();
  // The summon depends on the destruction: if the first target is gone or is not destroyed,
  // nothing more happens.
  if (!first.IsRelateToEffect(call.e) || Duel::Destroy(first, REASON_EFFECT) == 0) return;
  // Room is checked only now, since the destruction may just have opened the zone.
  if (second && second.IsRelateToEffect(call.e) && step::HasRoom(call.tp)) {
    Duel::SpecialSummon(second, call.tp);
  }
}

static bool ctlcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect();
}

// The zone count is for the opponent's field with m gone, because the token goes there after m
// changes sides.
static Query taken(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card m) {
    return reptilianne::IsFaceupZeroAttack(m) && m.IsControlerCanBeChanged() &&
           Duel::GetMZoneCount(tp.Opponent(), m, {.user = tp}) > 0;
  });
}

static bool can_give_token(Player tp) {
  return Duel::IsPlayerCanSpecialSummonMonster(tp, token(), {.to = tp.Opponent()});
}

static bool ctltg(const Call& call) {
  // The token check applies to a new activation only, not when a single card is being checked as a
  // target.
  if (call.IsProbe() && !call.chkc && !can_give_token(call.tp)) return false;
  if (!step::TargetAndDeclare(call, CATEGORY_CONTROL, HINTMSG_CONTROL, taken(call))) return false;
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

static void ctlop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::GetControl(tc, call.tp) == 0) return;
  Player opponent = call.Opponent();
  // Room and the token summon are tested again after control has moved, as the field may differ
  // from activation.
  if (Duel::GetLocationCount(opponent, LOCATION_MZONE, {.user = call.tp}) <= 0 ||
      !can_give_token(call.tp)) {
    return;
  }
  Duel::BreakEffect();
  Card t = Duel::CreateToken(call.tp, TOKEN_REPTILIANNE);
  Duel::SpecialSummon(t, call.tp, {.to = opponent});
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // The {id, 1} key counts uses apart from the plain id key above, so using one effect does not
  // spend the other.
  OptionalTrigger(c, LOCATION_FZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_CONTROL | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(ctlcon)
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_REPTILIANNE},
          .listed_series = {SET_REPTILIANNE}};
}

}  // namespace c17000165
