// If this card is Normal or Flip Summoned: change it to Defense Position. Once per turn: you can
// discard 1 card, then target 1 other Psychic monster in your Graveyard; banish it. If this card is
// sent from the field to the Graveyard: Special Summon 1 of the monsters it banished while it was
// on the field.
#include <algorithm>

#include "card_script.h"

namespace c25343017 {

constexpr Passcode id = 25343017;
// The mark on this card lasts through its trip to the Graveyard and through being turned face-down.
constexpr ResetFlags kStayReset =
    RESET_EVENT |
    (RESETS_STANDARD & ~(RESET_LEAVE | RESET_TEMP_REMOVE | RESET_TOGRAVE | RESET_TURN_SET));

static bool postg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAttackPos();
  return step::DeclareSelf(call, CATEGORY_POSITION, PLAYER_0);
}

static void posop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (c && c.IsAttackPos()) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
}

static bool rmcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost));
  }
  return Duel::DiscardHand(call.tp, &Card::IsAbleToGraveAsCost, 1, 1, REASON_COST) > 0;
}

static bool rmfilter(Card c) {
  return c.IsRace(RACE_PSYCHIC) && c.IsAbleToRemove() && aux::SpElimFilter(c, {.faceup = true});
}

static bool rmtg(const Call& call) {
  Query psychics =
      Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rmfilter).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, psychics);
}

static void rmop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  Card c = call.Handler();
  if (!tc || !tc.IsRelateToEffect(call.e) || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0 ||
      !c.IsRelateToEffect(call.e)) {
    return;
  }
  // The monster's flag names this card's stay on the field, so that another copy's, or another
  // stay's, banishment of it is not taken for this one.
  const bool new_stay = c.GetFlagEffect(id) == 0;
  const int stay = new_stay ? c.GetRealFieldID() : *c.GetFlagEffectLabel(id);
  tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.reset_count = 0, .label = stay});
  Effect back = call.e.GetLabelObject<Effect>();
  back.SetLabel(1);
  Group banished = back.GetLabelObject<Group>();
  if (new_stay) {
    c.RegisterFlagEffect(id, kStayReset, {.reset_count = 0, .label = stay});
    banished.Clear();
  }
  banished.AddCard(tc);
}

static bool spcon(const Call& call) {
  int noted = call.e.GetLabel();
  call.e.SetLabel(0);
  Card c = call.Handler();
  if (noted == 1 && c.IsPreviousLocation(LOCATION_ONFIELD) && c.GetFlagEffect(id) != 0) {
    return true;
  }
  call.e.GetLabelObject<Group>().Clear();
  return false;
}

// A monster still banished by this card in its last stay on the field, that can come back.
static Filter returnable(const Call& call) {
  const int stay = call.Handler().GetFlagEffectLabel(id).value_or(0);
  return [e = call.e, tp = call.tp, stay](Card c) {
    std::vector<int> stays = c.GetFlagEffectLabels(id);
    return std::ranges::find(stays, stay) != stays.end() && c.IsCanBeSpecialSummoned(e, tp);
  };
}

static bool sptg(const Call& call) {
  Group banished = call.e.GetLabelObject<Group>();
  Filter candidate = returnable(call);
  if (call.chkc) return banished.IsContains(call.chkc) && candidate(call.chkc);
  if (call.IsProbe()) {
    if (banished.IsExists(candidate)) return true;
    banished.Clear();
    return false;
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  Group chosen = banished.FilterSelect(call.tp, candidate, 1, 1);
  Duel::SetTargetCard(chosen);
  banished.Clear();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen));
  return true;
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetTarget(postg)
      .SetOperation(posop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
  Group banished;
  Effect back = ForcedTrigger(c, EVENT_TO_GRAVE)
                    .SetDescription(aux::Stringid(id, 2))
                    .SetCategory(CATEGORY_SPECIAL_SUMMON)
                    .SetProperty(EFFECT_FLAG_CARD_TARGET)
                    .SetLabel(0)
                    .SetLabelObject(banished)
                    .SetCondition(spcon)
                    .SetTarget(sptg)
                    .SetOperation(step::SummonTarget);
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(rmcost)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .SetLabelObject(back)
      .Register();
  back.Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25343017
