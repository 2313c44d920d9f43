// If sent from the hand or Deck to the Graveyard: you can Special Summon this card in face-down
// Defense Position. After it was flipped face-up, if monsters are sent from the hand or Deck to
// your Graveyard (except in the Damage Step): you can target 1 of them; Special Summon it in
// face-down Defense Position. Each once per turn by name.
#include "card_script.h"
#include "families/flip_cycle.h"

namespace c11024707 {

// Handles two summons into face-down Defense Position: of the card itself, and of a monster sent
// to the Graveyard after the card was flipped. The second runs through a relay: a watcher sees
// cards reach the Graveyard, gathers the fitting ones in a group held by the trigger, then raises
// a custom event on this card, to which the trigger responds. Watcher and trigger both check the
// flip mark.
constexpr Passcode id = 11024707;
// Kept apart from id, the flag that marks a flipped card: under one shared code, a copy of this
// card that was just sent would pass as flipped.
constexpr Passcode kSentInThisChain = id + 1;
constexpr EventCode kMonstersSent = EVENT_CUSTOM + id;
constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static bool from_hand_or_deck(Card c) {
  return c.IsPreviousLocation(LOCATION_HAND | LOCATION_DECK);
}

static bool declare_summon(const Call& call, Card monster) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, TheCards(monster, call.tp));
}

static void summon_and_show(const Call& call, Card monster) {
  if (!monster) return;
  Duel::SpecialSummon(monster, call.tp, kFacedown);
  Duel::ConfirmCards(call.Opponent(), monster);
}

static bool selfcon(Effect e) { return from_hand_or_deck(e.GetHandler()); }

static bool selftg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, kFacedown);
  return declare_summon(call, call.Handler());
}

static void selfop(const Call& call) { summon_and_show(call, step::RelatedSelf(call)); }

static bool was_flipped(Effect e) { return e.GetHandler().HasFlagEffect(id); }

// Runs when monsters are gathered and again when a target is sought, so one that has left the
// Graveyard in between drops out. It is given the trigger, not the watcher, because the trigger is
// the effect that will target and summon.
static Group candidates(const Group& cards, Effect trigger, Player tp) {
  return cards.Filter([=](Card c) {
    return c.IsMonster() && c.IsControler(tp) && c.IsLocation(LOCATION_GRAVE) &&
           from_hand_or_deck(c) && c.IsCanBeEffectTarget(trigger) &&
           c.IsCanBeSpecialSummoned(trigger, tp, kFacedown);
  });
}

static bool watchcon(Effect e) { return was_flipped(e) && !Duel::IsDamageStep(); }

// Gathers the monsters of one whole chain on the trigger, which then chooses among them.
static void watchop(const Call& call) {
  Effect trigger = call.e.GetLabelObject<Effect>();
  Group sent = candidates(call.eg, trigger, call.tp);
  if (sent.empty()) return;
  for (Card monster : sent) monster.RegisterFlagEffect(kSentInThisChain, RESET_CHAIN);
  Group gathered = trigger.GetLabelObject<Group>();
  if (Duel::GetCurrentChain() == 0) gathered.Clear();
  // The flag lasts for the chain, so it tells old from new. If one link sends A and a later one
  // sends B, both carry it and the group is A and B; in the next chain A's flag is gone and only
  // newly sent monsters stay.
  gathered.Merge(sent).Match([](Card c) { return c.HasFlagEffect(kSentInThisChain); });
  trigger.SetLabelObject(gathered);
  // Raised only after the group is stored, since sptg reads its candidates from there.
  Duel::RaiseSingleEvent(call.Handler(),
                         {.code = kMonstersSent, .ep = call.tp, .re = call.e, .rp = call.tp});
}

static bool sptg(const Call& call) {
  Group monsters = candidates(call.e.GetLabelObject<Group>(), call.e, call.tp);
  if (call.chkc) return monsters.IsContains(call.chkc);
  if (call.IsProbe()) return !monsters.empty() && step::HasRoom(call.tp);
  Card monster = monsters.size() == 1 ? monsters.GetFirst()
                                      : step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  // The choice comes from the stored group, so it is made the target here; spop gets it back
  // through RelatedTarget.
  Duel::SetTargetCard(monster);
  return declare_summon(call, monster);
}

static void spop(const Call& call) { summon_and_show(call, step::RelatedTarget(call)); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(selfcon)
      .SetTarget(selftg)
      .SetOperation(selfop)
      .Register();

  // The flips must be recorded under the same id that was_flipped reads, or the watcher and the
  // trigger would not pass their conditions.
  flip_cycle::RecordFlips(c, id, RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);

  Effect trigger = OptionalTrigger(c, kMonstersSent)
                       .SetDescription(aux::Stringid(id, 1))
                       .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                       .SetRange(LOCATION_MZONE)
                       .SetCountLimit(1, {id, 1})
                       .SetLabelObject(Group())
                       .SetCondition(was_flipped)
                       .SetTarget(sptg)
                       .SetOperation(spop)
                       .Register();
  // Built after the trigger because it keeps that effect as its label object. The empty group
  // given to the trigger is what the first gathering merges into.
  Watcher(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(trigger)
      .SetCondition(watchcon)
      .SetOperation(watchop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11024707
