// When your opponent activates a card or effect that targets this card (Quick Effect): you can send
// this card to the Graveyard; Special Summon 2 Level 4 or lower Naturia monsters from your Deck.
// They cannot declare an attack, and are destroyed during the End Phase of your turn.
#include "families/naturia.h"

namespace c24644634 {

constexpr Passcode id = 24644634;

// The opponent's effect must be one that takes targets; only then is its target list searched for
// this card.
static bool condition(const Call& call) {
  if (call.rp != call.Opponent() || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsContains(call.Handler());
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return naturia::IsMonster(c) && c.IsLevelBelow(4); })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    Card c = call.Handler();
    // The cost removes this card before the summon, so its zone counts as free if it is a main one
    // (sequence 0 to 4). With one empty zone and this card in sequence 2, 1 + 1 gives the 2
    // needed.
    int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE) + (c.GetSequence() < 5 ? 1 : 0);
    return zones >= 2 && !step::IsOneAtATime(call.tp) &&
           Duel::IsExistingMatchingCard(summoned(call), 2);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

// The label shared by flag and watcher ties a monster to the resolution that summoned it; one that
// has lost its flag no longer matches.
static bool still_paired(Effect watcher, Card c) {
  return c.GetFlagEffectLabel(id) == watcher.GetLabel();
}

static bool descon(const Call& call) {
  // In the opponent's turn this returns before the reset below, so the watcher survives until a
  // turn of its own player.
  if (!Duel::IsTurnPlayer(call.tp)) return false;
  Effect e = call.e;
  if (e.GetLabelObject<Group>().IsExists([e](Card c) { return still_paired(e, c); })) return true;
  // None of the summoned monsters is left to destroy, so the watcher removes itself.
  e.Reset();
  return false;
}

static void desop(const Call& call) {
  Effect e = call.e;
  Group paired = e.GetLabelObject<Group>().Filter([e](Card c) { return still_paired(e, c); });
  Duel::Destroy(paired, REASON_EFFECT);
}

static void operation(const Call& call) {
  // The cost is already paid here, so two zones must really be open, with nothing added for this
  // card.
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  Group candidates = Duel::GetMatchingGroup(summoned(call));
  if (candidates.size() < 2) return;
  Card c = call.Handler();
  int fid = c.GetFieldID();
  Group pair = step::Select(call.tp, HINTMSG_SPSUMMON, candidates, 2);
  if (Duel::SpecialSummon(pair, call.tp) == 0) return;
  // Read straight after the summon, because a later operation would replace this group.
  Group arrived = Duel::GetOperatedGroup();
  for (Card monster : arrived) {
    monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.reset_count = 0, .label = fid});
    step::Give(c, monster, EFFECT_CANNOT_ATTACK_ANNOUNCE, {});
  }
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(fid)
      .SetLabelObject(arrived)
      .SetCondition(descon)
      .SetOperation(desop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c24644634
