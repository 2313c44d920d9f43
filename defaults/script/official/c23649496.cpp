// 2 Level 4 monsters. Once per chain (Quick Effect): you can detach 1 material from this card;
// choose 1 face-up monster on the field that shares its name with another, and destroy all other
// face-up monsters with that name. Your opponent cannot Summon monsters with that name while this
// card is face-up on the field. If this card is sent to the Graveyard: you can send 2 Heraldic
// Beast monsters from your Deck to the Graveyard.
#include "families/heraldic_beast.h"

namespace c23649496 {

constexpr Passcode id = 23649496;

static bool twinned(Card c) {
  return c.IsFaceup() && Duel::IsExistingMatchingCard(
                             Both(LOCATION_MZONE)
                                 .Where(&Card::IsFaceup)
                                 .Where([code = c.GetCode()](Card o) { return o.IsCode(code); })
                                 .Except(c));
}

static Query twins() { return Both(LOCATION_MZONE).Where(twinned); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(twins());
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(twins())));
  return true;
}

static bool named(Effect e, Card c) { return c.IsCode(e.GetLabel<Passcode>()); }

static void desop(const Call& call) {
  Card kept = step::SelectOne(call.tp, aux::Stringid(id, 2), twins());
  if (!kept) return;
  Passcode code = kept.GetCode();
  Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_MZONE)
                                           .Where(&Card::IsFaceup)
                                           .Where([code](Card c) { return c.IsCode(code); })
                                           .Except(kept)),
                REASON_EFFECT);
  // The locks hold while the card stays face-up: one turned face-down meanwhile gives none.
  Card c = call.Handler();
  if (!c.IsFaceup()) return;
  Effect lock = PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
                    .SetLabel(code)
                    .SetTarget(named)
                    .SetReset(RESET_EVENT | RESETS_STANDARD)
                    .Register();
  lock.Clone().SetCode(EFFECT_CANNOT_SUMMON).Register();
  lock.Clone().SetCode(EFFECT_CANNOT_FLIP_SUMMON).Register();
}

static Query milled(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return heraldic_beast::IsMonster(c) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(milled(call), 2);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  if (!Duel::IsExistingMatchingCard(milled(call), 2)) return;
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, milled(call), 2), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_HERALDIC_BEAST},
          .xyz_number = 18};
}

}  // namespace c23649496
