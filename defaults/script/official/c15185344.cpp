// 2 Level 3 monsters; or, once per turn by name, on top of your Beast with 2000 or less ATK. Cannot
// be Xyz Material. When this card destroys a monster by battle: place a counter on it. With 1 it
// gains 400 ATK, with 2 it gains 600 ATK, and with 3 it returns to the Extra Deck and you draw 3.
#include "card_script.h"

namespace c15185344 {

constexpr Passcode id = 15185344;
constexpr CounterKind kCounter{0x21c};

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsRace(RACE_BEAST, as) && c.IsAttackBelow(2000);
}

static bool xyzop(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END, {.property = EFFECT_FLAG_OATH});
  return true;
}

static int gain(int counters) { return counters == 1 ? 400 : 600; }

static bool cttg(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  Duel::SetOperationInfo(CATEGORY_COUNTER, {.cards = c, .count = 1, .param = kCounter});
  int counters = c.GetCounter(kCounter) + 1;
  if (counters < 3) {
    Duel::SetOperationInfo(CATEGORY_ATKCHANGE, {.cards = c, .count = 1, .param = gain(counters)});
  } else if (counters == 3) {
    Duel::SetOperationInfo(CATEGORY_TOEXTRA, TheCards(c));
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 3));
  }
  return true;
}

static void ctop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.AddCounter(kCounter, 1)) return;
  int counters = c.GetCounter(kCounter);
  if (counters < 3) {
    c.UpdateAttack(gain(counters));
  } else if (counters == 3 && Duel::SendtoDeck(c, SEQ_DECKBOTTOM, REASON_EFFECT) > 0 &&
             c.IsLocation(LOCATION_EXTRA)) {
    Duel::Draw(call.tp, 3, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.EnableCounterPermit(kCounter);
  Xyz::AddProcedure(c, {.level = 3,
                        .count = 2,
                        .max = 2,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = xyzop});

  SingleEffect(c, EFFECT_CANNOT_BE_XYZ_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_COUNTER | CATEGORY_ATKCHANGE | CATEGORY_TOEXTRA | CATEGORY_DRAW)
      .SetCondition(aux::bdcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .counter_place_list = {kCounter}};
}

}  // namespace c15185344
