// If this card on the field is destroyed by battle or card effect and sent to the Graveyard: you
// can Special Summon 1 Yang Zing monster from your Deck in Attack Position, except a card of this
// name. If this is the only monster you control: you can send 2 Yang Zing cards from your hand to
// the Graveyard; Special Summon 2 Yang Zing monsters from your Deck, 1 with 0 ATK and 1 with 0 DEF,
// but banish them during the End Phase. You can use only 1 effect of this card's name per turn,
// and only once that turn.
#include "families/yang_zing.h"

namespace c25935625 {

constexpr Passcode id = 25935625;

static bool sent(Card c) { return yang_zing::Is(c) && c.IsAbleToGraveAsCost(); }

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 1;
}

static bool spcost(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(sent), 2);
  Duel::DiscardHand(call.tp, sent, 2, 2, REASON_COST);
  return true;
}

static Group summonable(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
        return yang_zing::Is(c) && summonable(c);
      }));
}

static bool no_defense(Card c) { return c.IsDefenseBelow(0); }

static Group firsts(const Group& pool) {
  return pool.Filter([pool](Card c) { return c.IsAttack(0) && (pool - c).IsExists(no_defense); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 &&
           !firsts(summonable(call)).empty();
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static bool still_flagged(Card c, int fid) {
  std::vector<int> labels = c.GetFlagEffectLabels(id);
  return std::find(labels.begin(), labels.end(), fid) != labels.end();
}

static bool rmcon(const Call& call) {
  int fid = call.e.GetLabel();
  Group summoned = call.e.GetLabelObject<Group>();
  if (!summoned.IsExists([fid](Card c) { return still_flagged(c, fid); })) {
    call.e.Reset();
    return false;
  }
  return true;
}

static void rmop(const Call& call) {
  int fid = call.e.GetLabel();
  Group summoned = call.e.GetLabelObject<Group>();
  Duel::Remove(summoned.Filter([fid](Card c) { return still_flagged(c, fid); }), POS_FACEUP,
               REASON_EFFECT);
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp) || Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2) return;
  Group pool = summonable(call);
  Card first = step::SelectOne(call.tp, HINTMSG_SPSUMMON, firsts(pool));
  if (!first) return;
  Card second = step::SelectOne(call.tp, HINTMSG_SPSUMMON, (pool - first).Filter(no_defense));
  if (!second) return;
  Card c = call.Handler();
  int fid = c.GetFieldID();
  Group picked = Group::FromCards({first, second});
  for (Card card : picked) {
    if (Duel::SpecialSummonStep(card, call.tp)) {
      card.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = fid});
    }
  }
  Duel::SpecialSummonComplete();
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(fid)
      .SetLabelObject(picked)
      .SetCondition(rmcon)
      .SetOperation(rmop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  yang_zing::AddDeckRelay(c, id, POS_FACEUP_ATTACK);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_YANG_ZING}};
}

}  // namespace c25935625
