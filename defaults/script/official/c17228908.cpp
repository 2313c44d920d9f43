// All non-Dinosaur monsters lose 500 ATK and DEF. Once per turn, when a Dinosaur is Normal or
// Special Summoned: you can Special Summon 1 Token to your opponent's field in Defense Position.
// While your opponent controls a Token, their effects cannot target non-Token monsters. Once per
// turn, if a face-up Normal Monster would be destroyed by battle or card effect, you can destroy
// as many Dinosaurs from your hand or Deck instead.
#include "card_script.h"

namespace c17228908 {

// From the Field Zone this card applies a stat loss and a targeting restriction, offers a Token
// when a Dinosaur is summoned, and can replace destruction. The replacement runs in two steps that
// share the Group kept as the effect's label object: the target step fills it and marks its cards,
// and the operation unmarks and destroys them.
constexpr Passcode id = 17228908;
constexpr Passcode kToken = id + 1;
constexpr MonsterData kTokenData = {.code = kToken,
                                    .type = TYPES_TOKEN,
                                    .level = 1,
                                    .race = RACE_DINOSAUR,
                                    .attribute = ATTRIBUTE_EARTH};
static SummonOptions to_opponent(Player tp) {
  return {.to = tp.Opponent(), .position = POS_FACEUP_DEFENSE};
}

static bool is_dinosaur(Card c) { return c.IsRace(RACE_DINOSAUR); }
static bool is_not_token(Card c) { return !c.IsType(TYPE_TOKEN); }

static bool tkcon(const Call& call) { return call.eg.IsExists(aux::FaceupFilter(is_dinosaur)); }

// Used by both the probe and the resolution, so a zone filled in between stops the Token. The zone
// is counted on the opponent's field, although tp does the summoning.
static bool can_make_token(Player tp) {
  return Duel::GetLocationCount(tp.Opponent(), LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kTokenData, to_opponent(tp));
}

static bool tktg(const Call& call) {
  if (call.IsProbe()) return can_make_token(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

static void tkop(const Call& call) {
  if (!call.Handler().IsRelateToEffect(call.e) || !can_make_token(call.tp)) return;
  step::MakeTokens(call.tp, kToken, 1, to_opponent(call.tp));
}

// The original type is tested as well, so a Token whose current type has been changed still
// counts.
static bool tknfilter(Card c) { return c.IsType(TYPE_TOKEN) || c.IsOriginalType(TYPE_TOKEN); }

static bool tgcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer().Opponent(), LOCATION_ONFIELD).Where(tknfilter));
}

static bool repfilter(Effect, Card c) {
  // Refusing REASON_REPLACE keeps one replacement from being replaced by another. Either battle or
  // effect as the reason is enough.
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsType(TYPE_NORMAL) &&
         !c.IsReason(REASON_REPLACE) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         !c.HasFlagEffect(id);
}

static Query dinosaurs(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([e = call.e](Card c) {
    return c.IsRace(RACE_DINOSAUR) && c.IsDestructable(e) &&
           !c.IsStatus(STATUS_DESTROY_CONFIRMED) && !c.IsStatus(STATUS_BATTLE_DESTROYED);
  });
}

static bool reptg(const Call& call) {
  // Counts the monsters of both players. If 3 would be destroyed, 3 Dinosaurs must be available;
  // with 2 the replacement is not offered at all.
  int count = call.eg.Filter([e = call.e](Card c) { return repfilter(e, c); }).size();
  if (call.IsProbe()) return count > 0 && Duel::IsExistingMatchingCard(dinosaurs(call), count);
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96))) return false;
  Group chosen = step::Select(call.tp, HINTMSG_DESREPLACE, dinosaurs(call), count);
  Group given_up = call.e.GetLabelObject<Group>();
  // Emptied first, or cards from an earlier use would be destroyed again.
  given_up.Clear();
  for (Card c : chosen) {
    // With RESET_TURN_SET masked out, turning a card face-down does not clear its flag; the end of
    // the chain does.
    c.RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | RESET_CHAIN);
    c.SetStatus(STATUS_DESTROY_CONFIRMED, true);
    given_up.AddCard(c);
  }
  return true;
}

static void repop(const Call& call) {
  Duel::Hint(HINT_CARD, call.Opponent(), id);
  Group given_up = call.e.GetLabelObject<Group>();
  // The marks only reserve the cards until this point, so they come off before the destruction.
  for (Card c : given_up) c.SetStatus(STATUS_DESTROY_CONFIRMED, false);
  Duel::Destroy(given_up, REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  aux::AddStatChange(
      c, LOCATION_FZONE, Side::Both, [](Card m) { return !is_dinosaur(m); }, -500, -500);
  // The single count code makes the Normal and Special Summon versions share one use per turn.
  OptionalTrigger(c, LOCATION_FZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
      .SetCondition(tkcon)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
  // Covers both sides and, through EFFECT_FLAG_SET_AVAILABLE, face-down monsters too; tgoval
  // limits it to the opponent's effects.
  MonstersEffect(c, LOCATION_FZONE, EFFECT_CANNOT_BE_EFFECT_TARGET, Side::Both, is_not_token)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(tgcon)
      .SetValue(aux::tgoval)
      .Register();
  Watcher(c, LOCATION_FZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1)
      .SetLabelObject(Group())
      .SetTarget(reptg)
      .SetValue(repfilter)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c17228908
