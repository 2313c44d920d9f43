// 2 Dual Avatar monsters. Fusion Summoned with 33026283: your Dual Avatar monsters' ATK becomes
// 3000 during damage calculation. Fusion Summoned with 284224: once per turn, during your
// opponent's turn, you can target 1 card on the field and banish it. If this Fusion Summoned card
// is destroyed: you can Special Summon 85360035 and 11759079 from your Deck; they cannot be
// destroyed by battle or card effects this turn.
#include "card_script.h"
#include "families/dual_avatar.h"

namespace c28798938 {

constexpr Passcode id = 28798938;
constexpr Passcode kStrongMaterial = 33026283;
constexpr Passcode kBanishingMaterial = 284224;
constexpr Passcode kFirstPair = 85360035;
constexpr Passcode kSecondPair = 11759079;
// Separate bits, so one label can carry both facts: a summon with both named materials stores 1 +
// 2 = 3, and each test in gain_effects still passes.
constexpr int kStrong = 1, kBanishing = 2;

// Runs as the value of the material check registered in initial_effect. Its result goes into the
// label of the watcher, not its own, because gain_effects reads the bits from the effect that
// calls it.
static void note_materials(Effect e, Card c) {
  Group materials = c.GetMaterial();
  int bits = 0;
  // Asks only whether such a material exists, so two copies still add the bit once; counting
  // copies would turn 1 + 1 into the other bit.
  if (materials.IsExists([](Card m) { return m.IsOriginalCode(kStrongMaterial); })) bits += kStrong;
  if (materials.IsExists([](Card m) { return m.IsOriginalCode(kBanishingMaterial); })) {
    bits += kBanishing;
  }
  // Written even when bits is 0, so materials without either named card clear what an earlier
  // summon stored.
  e.GetLabelObject<Effect>().SetLabel(bits);
}

// The bits are those of the last summon that had materials: a Fusion Summon without any, by an
// effect say, leaves those of an earlier life in place and gains nothing.
static bool fusion_summoned(const Call& call) {
  Card c = call.Handler();
  return c.IsFusionSummoned() && c.GetMaterialCount() > 0;
}

static bool in_calculation(Effect) { return Duel::IsPhase(PHASE_DAMAGE_CAL); }

// Together with in_calculation this limits the 3000 ATK to monsters taking part in the current
// battle, and only while damage is being calculated.
static bool battling_dual_avatar(Effect, Card c) {
  return dual_avatar::IsDualAvatar(c) && c.IsRelateToBattle();
}

static bool rmcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool rmtg(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_REMOVE, HINTMSG_REMOVE,
      Both(LOCATION_ONFIELD).Where([](Card c) { return c.IsAbleToRemove(); }));
}

// Both branches may run. Everything registered here carries the standard resets, so it goes when
// the card leaves the field and has to be granted again by a new Fusion Summon.
static void gain_effects(const Call& call) {
  Card c = call.Handler();
  int bits = call.e.GetLabel();
  if (bits & kStrong) {
    FieldEffect(c, LOCATION_MZONE, EFFECT_SET_ATTACK_FINAL)
        .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
        .SetCondition(in_calculation)
        .SetTarget(battling_dual_avatar)
        .SetValue(3000)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .Register();
    // The flag only shows the player a hint that the effect was gained; no code here tests it.
    c.RegisterFlagEffect(
        id, RESET_EVENT | RESETS_STANDARD,
        {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 2)});
  }
  if (bits & kBanishing) {
    Quick(c, LOCATION_MZONE)
        .SetDescription(aux::Stringid(id, 1))
        .SetCategory(CATEGORY_REMOVE)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
        .SetCountLimit(1)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .SetCondition(rmcon)
        .SetTarget(rmtg)
        .SetOperation(step::BanishTargets)
        .Register();
    c.RegisterFlagEffect(
        id, RESET_EVENT | RESETS_STANDARD,
        {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 3)});
  }
}

// The cause of destruction is not checked, only that the card was a Fusion Summoned monster in a
// Monster Zone.
static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsFusionSummoned();
}

static Group pair_pool(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK)
                                    .Where([](Card c) {
                                      return c.IsCode({kFirstPair, kSecondPair});
                                    })
                                    .Where(step::Summonable(call)));
}

static Pick one_of_each() {
  return {.min = 2,
          .check =
              [](const Group& g) {
                // The pool holds only the two names, so exactly one of the first means the other
                // card is the second. Two copies of the first count 2 and two of the second count
                // 0; both are refused.
                return g.FilterCount([](Card c) { return c.IsCode(kFirstPair); }) == 1;
              },
          .hint = HINTMSG_SPSUMMON};
}

// The pair arrives together or not at all, so one free zone, or a limit of one summon at a time,
// rules out the whole effect.
static bool can_summon_both(Player player) {
  return !step::IsOneAtATime(player) && Duel::GetLocationCount(player, LOCATION_MZONE) >= 2;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Group pool = pair_pool(call);
    // Size alone is not enough: two copies of one name give a pool of 2 but no valid pair.
    return pool.size() >= 2 && can_summon_both(call.tp) && aux::CanSelectGroup(pool, one_of_each());
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  // Asked again because zones and limits can change between activation and resolution.
  if (!can_summon_both(call.tp)) return;
  Group pool = pair_pool(call);
  if (pool.empty()) return;
  Group pair = aux::SelectUnselectGroup(call.tp, pool, one_of_each());
  if (pair.empty()) return;
  step::SummonTogether(call, pair, [](Card source, Card monster) {
    step::MakeIndestructible(source, monster, aux::SystemString(3008));
  });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_DUAL_AVATAR), 2);

  // Registered first, since the material check below needs its handle as label object.
  Effect watcher = Watcher(c, EVENT_SPSUMMON_SUCCESS)
                       .SetCondition(fusion_summoned)
                       .SetOperation(gain_effects)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK)
      .SetValue(note_materials)
      .SetLabelObject(watcher)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kStrongMaterial, kBanishingMaterial, kFirstPair, kSecondPair},
          .listed_series = {SET_DUAL_AVATAR}};
}

}  // namespace c28798938
