// 65033975 + 1 Fusion or Synchro Monster. Must first be Fusion Summoned. You can also Special
// Summon this card from your Extra Deck by Tributing 1 65033975 you control and 1 face-up monster
// your opponent controls. Cannot be destroyed by card effects. Each time your opponent's card or
// effect resolves, the monsters your opponent controls lose 500 ATK. Your opponent cannot
// activate the effects of monsters with 0 ATK.
#include "families/azamina.h"

namespace c17749468 {

constexpr Passcode id = 17749468;
constexpr Passcode kBase = 65033975;
constexpr Passcode kOffering = 85065943;

static bool fusion_or_synchro(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_FUSION | TYPE_SYNCHRO, as);
}

// Pool for the alternative summon, drawn from both Monster Zones. Each card must be releasable and
// usable as Fusion Material for this monster; the side it stands on then decides the rest.
static Group candidates(Player tp, Card monster) {
  AsMaterial as = {.summoned = monster, .type = MATERIAL_FUSION, .player = tp};
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([tp, monster, as](Card c) {
    if (!c.IsReleasable() ||
        !c.IsCanBeFusionMaterial({.summoned = monster, .type = MATERIAL_FUSION})) {
      return false;
    }
    // The opponent's monster may be any face-up one; your own must carry the code kOffering,
    // either now or when read as Fusion Material.
    if (!c.IsControler(tp)) return c.IsFaceup();
    return c.IsCode(kOffering) || c.IsSummonCode(kOffering, as);
  }));
}

static GroupCheck valid_pair(Player tp, Card monster) {
  return [tp, monster](const Group& pair) {
    // Exactly one of the two is yours, so the other is the opponent's: two of your own count 2 and
    // fail. Zones are counted as if the pair had already left, so a full field can still pass when
    // the Tribute opens a usable zone.
    return Verdict(pair.size() == 2 && pair.FilterCount([tp](Card c) {
      return c.IsControler(tp);
    }) == 1 && Duel::GetLocationCountFromEx(tp, pair, monster, {.user = tp}) > 0);
  };
}

static bool hspcon(Effect, Card monster) {
  // With no card given there is no controller or pool to work from, so the answer is yes.
  if (!monster) return true;
  Player tp = monster.GetControler();
  Group pool = candidates(tp, monster);
  return pool.size() >= 2 &&
         aux::CanSelectGroup(pool, {.min = 2, .check = valid_pair(tp, monster)});
}

static bool hsptg(const Call& call) {
  Group picked = aux::SelectUnselectGroup(call.tp, candidates(call.tp, call.c),
                                          {.min = 2,
                                           .check = valid_pair(call.tp, call.c),
                                           .hint = HINTMSG_RELEASE,
                                           .cancelable = true});
  // Cancelling stores nothing and calls the summon off; otherwise the pair travels to hspop in the
  // label object.
  if (picked.empty()) return false;
  call.e.SetLabelObject(picked);
  return true;
}

static void hspop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group picked = call.e.GetLabelObject<Group>();
  // Cleared before use, so a later run without a fresh choice stops at the check above.
  call.e.ClearLabelObject();
  Duel::Release(picked, REASON_COST | REASON_MATERIAL);
}

static bool atkcon(const Call& call) { return call.Handler().HasFlagEffect(1); }

// Each resolution adds a separate loss with no end-of-turn reset, so they stack: 1200 ATK falls to
// 700, then 200. Monsters that arrive or turn face-up later miss earlier losses.
static void atkop(const Call& call) {
  Player opp = call.Opponent();
  Query faceup = Own(opp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.rp != opp || !Duel::IsExistingMatchingCard(faceup)) return;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  for (Card tc : Duel::GetMatchingGroup(faceup)) {
    Effect down = SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                      .SetValue(-500)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
    tc.RegisterEffect(down);
  }
}

// Reads current ATK, so a monster brought to 0 by atkop is locked too. No location is asked.
static bool zero_attack_monster(Effect, Effect re, Player) {
  return re.IsMonsterEffect() && re.GetHandler().IsAttack(0);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kBase, fusion_or_synchro});
  c.AddMustFirstBeFusionSummoned();

  SummonProcedure(c, LOCATION_EXTRA)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(hspcon)
      .SetTarget(hsptg)
      .SetOperation(hspop)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  // The mark left here at activation is what atkcon looks for once the effect has resolved;
  // without it, atkop would not run.
  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(zero_attack_monster)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kBase, kOffering},
          .material_setcode = {SET_AZAMINA},
          .miracle_synchro_fusion = true};
}

}  // namespace c17749468
