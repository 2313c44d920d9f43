// 2 Aqua, Fish or Sea Serpent monsters. Monsters this card points to gain 500 ATK and DEF. During
// your opponent's turn, you can send 1 card from your hand to the Graveyard; add 1 Mermail monster
// from your Deck to your hand. If this card you control is destroyed by your opponent's card
// effect, or by battle with your opponent's attacking monster: you can send 1 WATER card from your
// Deck to the Graveyard, then target 1 WATER monster in your Graveyard; Special Summon it in
// Defense Position. You can use each of these effects of this card's name only once per turn.
#include "families/mermail.h"

namespace c23545031 {

constexpr Passcode id = 23545031;

static bool points_to(Effect e, Card c) { return e.GetHandler().GetLinkedGroup().IsContains(c); }

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool spcon(const Call& call) {
  Card c = call.Handler();
  if (call.rp != call.Opponent() || !c.IsPreviousControler(call.tp)) return false;
  if (c.IsReason(REASON_EFFECT)) return true;
  // The attacker's side, as the battle tells it: one that the same battle destroyed no longer
  // tells of itself who controlled it.
  Card attacker = Duel::GetAttacker();
  return c.IsReason(REASON_BATTLE) && attacker && step::BattleSideOf(attacker) == call.Opponent();
}

static bool revived(Card c) { return c.IsMonster() && mermail::IsWater(c); }

static bool sptg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE)
                       .Where(revived)
                       .Where(step::Summonable(call, {.position = POS_FACEUP_DEFENSE}));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, monsters);
}

static void spop(const Call& call) {
  if (Card monster = step::RelatedTarget(call)) {
    Duel::SpecialSummon(monster, call.tp, {.position = POS_FACEUP_DEFENSE});
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(
      c, {.filter = material::OfRace(RACE_AQUA | RACE_FISH | RACE_SEASERPENT), .min = 2, .max = 2});

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(points_to)
      .SetValue(500)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, mermail::IsMonster)))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND)))
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_DECK, mermail::IsWater)))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MERMAIL}};
}

}  // namespace c23545031
