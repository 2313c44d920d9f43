// Neither player pays Life Points for the archetype's monsters in the Standby Phase. When a
// player's monster of the archetype is destroyed, except by battle, and sent to the Graveyard: that
// player can add 1 monster of the archetype with a lower Level from their Deck to their hand. If
// there is none, they show their Deck.
#include "families/goat.h"

namespace c504700165 {

constexpr Passcode id = 504700165;
constexpr Archetype kArchetype{0x45};

static bool is_member(Card c) { return c.IsMonster() && c.IsSetCard(kArchetype); }

static bool lpcon(const Call& call) {
  return call.re && is_member(call.re.GetHandler()) && Duel::IsPhase(PHASE_STANDBY);
}

static bool desfilter(Card c) {
  return c.IsReason(REASON_DESTROY) && !c.IsReason(REASON_BATTLE) && c.IsSetCard(kArchetype) &&
         c.HasLevel() && (c.IsPreviousLocation(LOCATION_MZONE) || c.IsMonster());
}

// Tells the search of each player the highest Level that they lost, where it is above 0.
static void announce_losses(const Call& call) {
  for (Player player : BOTH_PLAYERS) {
    Group lost = call.eg.Filter([player](Card c) { return desfilter(c) && c.IsControler(player); });
    int level = lost.empty() ? 0 : lost.GetMaxGroup(&Card::GetLevel).value;
    if (level <= 0) continue;
    Duel::RaiseSingleEvent(
        call.Handler(),
        {.code = EVENT_CUSTOM + id, .ep = player, .ev = level, .re = call.e, .rp = player});
  }
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  goat::AddToHandOrReveal(Own(call.tp, LOCATION_DECK).Where([level = call.ev](Card c) {
    return is_member(c) && c.GetLevel() < level;
  }));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Watcher(c, LOCATION_FZONE, EFFECT_LPCOST_REPLACE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(lpcon)
      .Register();

  Watcher(c, LOCATION_FZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetOperation(announce_losses)
      .Register();

  OptionalTrigger(c, EVENT_CUSTOM + id)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_EVENT_PLAYER | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {kArchetype}};
}

}  // namespace c504700165
