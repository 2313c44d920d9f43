// Once per turn, either player can, in their Main Phase: target 1 monster in their Graveyard;
// place it face-up in their Spell & Trap Zone as a Continuous Spell. Once, during each End Phase:
// the turn player can send 1 face-up monster card they control to the Graveyard, then Special
// Summon from their Deck 1 monster of the same original Type and Attribute and 1 to 3 Levels
// higher than its original Level.
#include "card_script.h"

namespace c24056179 {

constexpr Passcode id = 24056179;

static Query placeable(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([tp](Card c) {
    return c.IsMonster() && !c.IsForbidden() && c.CheckUniqueOnField(tp);
  });
}

static bool pltg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, placeable(call.tp));
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, placeable(call.tp));
  }
  Group target = step::Target(call.tp, HINTMSG_TOFIELD, placeable(call.tp));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(target, call.tp));
  return true;
}

static void plop(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (!target ||
      !Duel::MoveToField(
          target, call.tp,
          {.to = call.tp, .location = LOCATION_SZONE, .position = POS_FACEUP, .enabled = true})) {
    return;
  }
  step::Give(call.Handler(), target, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS,
             RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET), EFFECT_FLAG_CANNOT_DISABLE);
}

// The printed Type, Attribute and Level of the card sent as the cost.
struct Sent {
  Race race = RACE_NONE;
  Attribute attribute = ATTRIBUTE_NONE;
  int level = 0;
};

static Query summonable(const Call& call, Sent sent) {
  return Own(call.tp, LOCATION_DECK).Where([sent, e = call.e, tp = call.tp](Card c) {
    return c.IsCanBeSpecialSummoned(e, tp) && c.IsOriginalRace(sent.race) &&
           c.IsOriginalAttribute(sent.attribute) &&
           c.IsLevelBetween(sent.level + 1, sent.level + 3);
  });
}

static Sent printed(Card c) {
  return {.race = c.GetOriginalRace(),
          .attribute = c.GetOriginalAttribute(),
          .level = c.GetOriginalLevel()};
}

static Query costs(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([call](Card c) {
    return c.IsFaceup() && c.IsMonsterCard() && c.IsAbleToGraveAsCost() &&
           Duel::GetMZoneCount(call.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(summonable(call, printed(c)));
  });
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(costs(call));
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, costs(call));
  Duel::SendtoGrave(sent, REASON_COST);
  call.e.GetChainData<Sent>() = printed(sent);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Sent sent = call.e.GetChainData<Sent>();
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, sent));
  if (monster) Duel::SpecialSummon(monster, call.tp, {.position = POS_FACEUP});
}

static void initial_effect(Card c) {
  Activation(c).Register();
  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LEAVE_GRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_BOTH_SIDE)
      .SetCountLimit(1, {id, 0})
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();
  OptionalTrigger(c, LOCATION_FZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_EVENT_PLAYER)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24056179
