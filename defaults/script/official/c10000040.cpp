// Cannot be Normal Summoned or Set. Must be Special Summoned (from your hand) by Tributing 3
// monsters: CARD_SLIFER, CARD_OBELISK and CARD_RA. This Special Summon cannot be negated. When this
// card is Special Summoned, the player who Special Summoned it wins the Duel.
#include "card_script.h"

namespace c10000040 {

constexpr Passcode id = 10000040;

static Group pool(const Call& call) {
  return Duel::GetReleaseGroup(call.tp).Filter([](Card c) {
    return c.IsOriginalCodeRule({CARD_SLIFER, CARD_OBELISK, CARD_RA});
  });
}

static Pick three(const Call& call) {
  Player tp = call.tp;
  return {.min = 3,
          .check =
              [tp](const Group& g) {
                return Duel::GetMZoneCount(tp, g) > 0 &&
                       g.GetClassCount(&Card::GetOriginalCodeRule) == 3;
              },
          .hint = HINTMSG_RELEASE,
          .cancelable = true};
}

static bool spcon(const Call& call) {
  Group beasts = pool(call);
  return beasts.size() >= 3 && aux::CanSelectGroup(beasts, three(call));
}

static Group sptg(const Call& call) {
  Group picked = aux::SelectUnselectGroup(call.tp, pool(call), three(call));
  return picked.size() == 3 ? picked : Group();
}

static void spop(const Call&, const Group& picked) { Duel::Release(picked, REASON_COST); }

// The summoner is the event's: by the time the resolving effect is done, the card may have moved on
// twice and no longer know who summoned it.
static void winop(const Call& call) { Duel::Win(call.ep, WIN_REASON_CREATORGOD); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  PaidProcedure(c, LOCATION_HAND, Price{.payable = spcon, .pick = sptg, .pay = spop})
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_DISABLE_SPSUMMON)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_DELAY)
      .SetOperation(winop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SLIFER, CARD_OBELISK, CARD_RA}};
}

}  // namespace c10000040
