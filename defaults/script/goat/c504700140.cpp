// Activate only during your opponent's Battle Phase: Special Summon 2 Spells or Traps from your
// Deck face-down as Level-less Normal Monsters with 0 ATK and 0 DEF, and shuffle them with 1
// monster you control. Destroy them at the end of the Battle Phase. If your Deck holds fewer than
// 2, show your Deck.
#include "families/goat.h"

namespace c504700140 {

constexpr Passcode id = 504700140;
// The moves and changes that end what the summoned cards were given: among them a move from the
// Monster Zone to a Spell & Trap Zone, after which the card is what it was printed as.
constexpr ResetFlags kDisguiseReset = RESET_EVENT | RESET_TOGRAVE | RESET_REMOVE |
                                      RESET_TEMP_REMOVE | RESET_TOHAND | RESET_TODECK |
                                      RESET_OVERLAY | RESET_MSCHANGE;
// The mark and the watch end with the Battle Phase, one cut short without its closing step too,
// whether the two were destroyed there or not.
constexpr ResetFlags kUntilBattleEnds = RESET_PHASE | PHASE_BATTLE | RESET_PLAYED;
constexpr ResetFlags kMarkReset = kDisguiseReset | kUntilBattleEnds;
constexpr SummonOptions kFacedown = {.ignore_conditions = true, .position = POS_FACEDOWN_DEFENSE};

static bool condition(const Call& call) {
  return Duel::GetTurnPlayer() == call.Opponent() && Duel::IsBattlePhase();
}

static Query usable_monsters(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.GetSequence() < 5 && !c.IsType(TYPE_TOKEN) && !c.IsType(TYPE_LINK);
  });
}

static Query usable_cards(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsSpellTrap() && Duel::IsPlayerCanSpecialSummonMonster(
                                  tp, {.code = c.GetCode(), .type = TYPE_MONSTER | TYPE_NORMAL},
                                  {.position = POS_FACEDOWN});
  });
}

static bool target(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::IsExistingMatchingCard(usable_monsters(call.tp)) && !step::IsOneAtATime(call.tp) &&
         step::HasRoom(call.tp, 2);
}

static void disguise(Card card, int fid) {
  auto give = [card](Code code, Callback value) {
    Effect change = SingleEffect(card, code)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetValue(value)
                        .SetReset(kDisguiseReset);
    card.RegisterEffect(change, /*forced=*/true);
  };
  give(EFFECT_CHANGE_TYPE, TYPE_NORMAL | TYPE_MONSTER);
  give(EFFECT_REMOVE_RACE, RACE_ALL);
  give(EFFECT_REMOVE_ATTRIBUTE, static_cast<Attribute>(0xff));
  give(EFFECT_SET_BASE_ATTACK, 0);
  give(EFFECT_SET_BASE_DEFENSE, 0);
  card.RegisterFlagEffect(id, kMarkReset, {.label = fid});
  card.SetStatus(STATUS_NO_LEVEL, true);
}

static Group still_marked(const Call& call) {
  int fid = call.e.GetLabel();
  return call.e.GetLabelObject<Group>().Filter(
      [fid](Card c) { return c.GetFlagEffectLabel(id) == fid; });
}

static void desop(const Call& call) {
  Group summoned = still_marked(call);
  Duel::Destroy(summoned, REASON_EFFECT);
  Group survivors = summoned.Filter(
      [fid = call.e.GetLabel()](Card c) { return c.GetFlagEffectLabel(id) == fid; });
  Duel::SendtoGrave(survivors, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  Group cards = Duel::GetMatchingGroup(usable_cards(call.tp));
  if (cards.size() < 2) {
    Duel::GoatConfirm(call.tp, LOCATION_DECK);
    return;
  }
  Card hidden = step::SelectOne(call.tp, HINTMSG_TARGET, usable_monsters(call.tp));
  if (!hidden || hidden.IsImmuneToEffect(call.e)) return;
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, cards, 2, 2);
  if (hidden.IsFaceup()) {
    if (hidden.IsHasEffect(EFFECT_LIGHT_OF_INTERVENTION)) {
      Duel::ChangePosition(hidden, POS_FACEUP_DEFENSE);
    } else {
      Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE);
      hidden.ClearEffectRelation();
    }
  }
  int fid = c.GetFieldID();
  for (Card card : picked) disguise(card, fid);
  Duel::SpecialSummon(picked, call.tp, kFacedown);
  Duel::ConfirmCards(call.Opponent(), picked);
  Group shuffled = picked.Clone();
  shuffled.AddCard(hidden);
  Duel::ShuffleSetCard(shuffled);
  DuelWatcher(c, EVENT_PHASE + PHASE_BATTLE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetReset(kUntilBattleEnds)
      .SetLabel(fid)
      .SetLabelObject(picked)
      .SetOperation(desop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_POSITION | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_BATTLE_END)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700140
