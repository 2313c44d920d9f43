// What the GOAT variants of the LV monsters share: the marks that they bear and the level-up
// effect, which may be activated with no next stage to summon.
#pragma once

#include "families/goat.h"

namespace goat_lv {

constexpr Archetype kLV{0x41};
constexpr SummonOptions kFreely = {.ignore_conditions = true, .ignore_revive_limit = true};

// "Once it has destroyed a monster by battle this turn": the mark lasts until the End Phase is
// over.
inline void AddBattleMark(Card c, Passcode mark, Callback condition = {}) {
  Effect watcher = Watcher(c, EVENT_BATTLE_DESTROYING)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                       .SetOperation([mark](const Call& call) {
                         call.Handler().RegisterFlagEffect(mark, RESETS_STANDARD_PHASE_END);
                       });
  if (condition) watcher.SetCondition(condition);
  watcher.Register();
}

// The reset of the mark of a monster summoned or flipped this turn: a temporary banishment and
// being turned face-down do not end it.
constexpr ResetFlags kArrivalReset = RESET_EVENT |
                                     (RESETS_STANDARD & ~(RESET_TEMP_REMOVE | RESET_TURN_SET)) |
                                     RESET_PHASE | PHASE_END;

// Marks the monster as Normal Summoned, Special Summoned or flipped face-up this turn.
inline void AddArrivalMark(Card c, Passcode mark, ResetFlags reset = kArrivalReset) {
  Effect watcher = Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation([mark, reset](const Call& call) {
    call.Handler().RegisterFlagEffect(mark, reset);
  });
  watcher.Register();
  watcher.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).Register();
  watcher.Clone().SetCode(EVENT_FLIP).Register();
}

// The mark that a level-up effect puts on the stage it summoned: it ends when the monster moves to
// the field anew, goes to the Deck, hand, banishment or Graveyard, or is turned face-down.
constexpr ResetFlags kStageReset =
    RESET_EVENT | (RESETS_STANDARD & ~(RESET_LEAVE | RESET_TEMP_REMOVE));

inline bool Marked(const Call& call, Passcode mark) { return call.Handler().HasFlagEffect(mark); }

// The usual Standby Phase condition: in your own turn, and not summoned or flipped this turn.
inline Callback OwnTurnUnmarked(Passcode mark) {
  return [mark](const Call& call) { return Duel::IsTurnPlayer(call.tp) && !Marked(call, mark); };
}

// The End Phase condition: the monster destroyed a monster by battle this turn.
inline Callback HasMark(Passcode mark) {
  return [mark](const Call& call) { return Marked(call, mark); };
}

struct LevelUp {
  Passcode next;                // the stage that it summons
  Phase phase = PHASE_STANDBY;  // or PHASE_END
  int description = 0;
  Callback condition;
  int summon_type = 0;           // 1: marks the summon as this effect's own
  Passcode stage_mark = 0;       // put on the summoned monster, when given
  bool complete_always = false;  // completes the procedure whatever the summon moved
  bool reveal_unmoved = false;   // also shows the places when the summon moved nothing
};

namespace detail {

inline SummonOptions Options(const LevelUp& up) {
  SummonOptions options = kFreely;
  options.type = static_cast<SummonType>(up.summon_type);
  return options;
}

inline bool Target(const Call& call) {
  if (call.IsProbe()) return step::HasRoomWithoutSelf(call);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
}

inline void Operation(const Call& call, const LevelUp& up) {
  if (!step::HasRoom(call.tp)) return;
  SummonOptions options = Options(up);
  Query places = Own(call.tp, LOCATION_HAND | LOCATION_DECK);
  Query stages = places.Where([e = call.e, tp = call.tp, next = up.next, options](Card c) {
    return c.IsCode(next) && c.IsCanBeSpecialSummoned(e, tp, options);
  });
  Card stage = goat::SelectOrReveal(HINTMSG_SPSUMMON, stages);
  if (!stage) return;
  int moved = Duel::SpecialSummon(stage, call.tp, options);
  if (moved == 1 && up.stage_mark != 0)
    stage.RegisterFlagEffect(up.stage_mark, kStageReset, {.reset_count = 0});
  if (moved == 1 || up.complete_always) stage.CompleteProcedure();
  if (moved == 0 && up.reveal_unmoved) goat::RevealSearched(places);
}

}  // namespace detail

// During the phase, if the condition holds: you can send this card to the Graveyard; Special Summon
// the next stage from your hand or Deck, ignoring its summoning conditions. If there is none, show
// your hand and Deck.
inline void AddLevelUp(Card c, Passcode id, const LevelUp& up) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + up.phase)
      .SetDescription(aux::Stringid(id, up.description))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(up.condition)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(detail::Target)
      .SetOperation([up](const Call& call) { detail::Operation(call, up); })
      .Register();
}

// "During the End Phase of a turn in which this card destroyed a monster by battle": the mark that
// such a battle leaves, and the level-up that it allows in either player's End Phase.
inline void AddLevelUpAfterBattle(Card c, Passcode id, Passcode next, int description) {
  AddBattleMark(c, id);
  AddLevelUp(
      c, id,
      {.next = next, .phase = PHASE_END, .description = description, .condition = HasMark(id)});
}

// "Unaffected by Spell effects": of the opponent's only, or of any.
inline bool UnaffectedByOpposingSpells(Effect e, Effect applying) {
  return applying.IsActiveType(TYPE_SPELL) && applying.GetOwnerPlayer() != e.GetHandlerPlayer();
}
inline bool UnaffectedBySpells(Effect, Effect applying) {
  return applying.IsActiveType(TYPE_SPELL);
}

inline void AddSpellImmunity(Card c, bool opposing_only) {
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(opposing_only ? Callback(UnaffectedByOpposingSpells) : Callback(UnaffectedBySpells))
      .Register();
}

// At the start of the battle, if this card attacks a face-down Defense Position monster: destroy
// that monster.
inline bool StrikeCondition(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return Duel::GetAttacker() == call.Handler() && target && target.IsFacedown() &&
         target.IsDefensePos();
}

inline bool StrikeTarget(const Call& call) {
  return step::Declare(call, CATEGORY_DESTROY, TheCards(Duel::GetAttackTarget()));
}

inline void StrikeOperation(const Call&) {
  Card target = Duel::GetAttackTarget();
  if (target && target.IsRelateToBattle()) Duel::Destroy(target, REASON_EFFECT);
}

inline void AddFaceDownStrike(Card c, Passcode id) {
  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(StrikeCondition)
      .SetTarget(StrikeTarget)
      .SetOperation(StrikeOperation)
      .Register();
}

}  // namespace goat_lv
