// Ritual Summon the listed monster by Tributing monsters whose Levels total exactly 6. After that
// summon: banish this card from your Graveyard, then target 1 of those Tributes in your Graveyard;
// return it to the hand.
#include "card_script.h"

namespace c27383110 {

constexpr Passcode id = 27383110;
constexpr Passcode kRitualMonster = 44665365;

static bool ritfilter(Card c) { return c.IsCode(kRitualMonster) && c.IsRitualMonster(); }

// The Tributes as the summon left them, by their field ids: once the monster has moved on, even to
// come back, it no longer tells which cards were its materials.
static std::vector<int> tribute_ids(Card summoned) {
  std::vector<int> ids;
  for (Card tribute : summoned.GetMaterial()) ids.push_back(tribute.GetRealFieldID());
  return ids;
}

// A card that applies this activation as its own effect may hold another label object.
static void remember(const Call& call, const Group&, Card summoned) {
  Effect watcher = call.e.GetLabelObject<Effect>();
  if (!watcher || watcher.GetCode() != EVENT_CHAIN_END) return;
  watcher.SetLabelObject(summoned);
  watcher.SetLabels(tribute_ids(summoned));
  watcher.GetHandler().RegisterFlagEffect(id, RESET_CHAIN);
}

// Without the flag, the monster is left over from a chain that ended with this card elsewhere.
static bool has_summoned(Effect e) {
  return e.HasLabelObject() && e.GetHandler().HasFlagEffect(id);
}

static void announce_summon(const Call& call) {
  Duel::RaiseEvent({.code = EVENT_CUSTOM + id,
                    .eg = call.e.GetLabelObject<Card>(),
                    .ep = call.tp,
                    .re = call.e,
                    .rp = call.tp});
  call.e.ClearLabelObject();
}

static bool thcon(const Call& call) { return call.re.GetHandler() == call.Handler(); }

static bool thcost(const Call& call) {
  return (!call.IsProbe() || call.Handler().IsLocation(LOCATION_GRAVE)) && Cost::SelfBanish(call);
}

// A Tribute is one still while its last move is its Tribute for the monster: one that has left
// the Graveyard since, even to come back, is a new card. Which they were the summon told, whatever
// became of the monster after it.
static Query tributes(const Call& call) {
  Card summoned = call.eg.GetFirst();
  std::vector<int> ids = call.e.GetLabelObject<Effect>().GetLabels();
  return Own(call.tp, LOCATION_GRAVE).Where([ids, summoned, e = call.e](Card c) {
    return std::ranges::find(ids, c.GetRealFieldID()) != ids.end() && c.IsReason(REASON_RITUAL) &&
           c.IsReasonCard(summoned) && c.IsCanBeEffectTarget(e);
  });
}

static void thop(const Call& call) { step::AddToHand(call.tp, step::RelatedTarget(call)); }

static void initial_effect(Card c) {
  Effect ritual = Ritual::AddProcEqual(c, {.filter = ritfilter, .lv = 6, .stage2 = remember});

  Effect recovery = OptionalTrigger(c, LOCATION_GRAVE, EVENT_CUSTOM + id)
                        .SetDescription(aux::Stringid(id, 0))
                        .SetCondition(thcon)
                        .SetCost(thcost)
                        .Does(action::ReturnTargetToHand(tributes))
                        .SetOperation(thop)
                        .Register();

  Effect watcher = Watcher(c, LOCATION_GRAVE, EVENT_CHAIN_END)
                       .SetCondition(has_summoned)
                       .SetOperation(announce_summon)
                       .Register();
  ritual.SetLabelObject(watcher);
  recovery.SetLabelObject(watcher);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualMonster},
          .fit_monster = {kRitualMonster}};
}

}  // namespace c27383110
