// What the tests of cards that ask how a monster was summoned share: each way of Special Summoning,
// by a procedure or by a card's effect, laid out on a board and ready to play.
#pragma once

#include "board.h"

enum class SummonKind { kPendulum, kSynchro, kXyz, kLink, kContactFusion, kOwnProcedure, kEffect };

inline constexpr SummonKind kAllSummonKinds[] = {
    SummonKind::kPendulum,      SummonKind::kSynchro,      SummonKind::kXyz,   SummonKind::kLink,
    SummonKind::kContactFusion, SummonKind::kOwnProcedure, SummonKind::kEffect};

inline const char* NameOf(SummonKind kind) {
  switch (kind) {
    case SummonKind::kPendulum:
      return "Pendulum";
    case SummonKind::kSynchro:
      return "Synchro";
    case SummonKind::kXyz:
      return "Xyz";
    case SummonKind::kLink:
      return "Link";
    case SummonKind::kContactFusion:
      return "contact Fusion";
    case SummonKind::kOwnProcedure:
      return "own procedure";
    case SummonKind::kEffect:
      return "card effect";
  }
  return "?";
}

struct LaidSummon {
  Play play;     // the move that summons it
  Card monster;  // the monster that it summons
};

// Lays out a summon by `player` of `monster`, or of a monster made here when none is given, and
// returns the move that makes it. `source` is the look of what brings it out: of both Pendulum
// Scales; of a face-up monster, or a Spell in the hand, whose effect summons it; and for the other
// kinds, of the monster itself, which carries the procedure. A given monster lies in the hand and
// can be Pendulum Summoned, summoned by an effect or, when it has one, by its own procedure; a
// monster made here is of the kind, in the Extra Deck or the hand, with its materials on the field.
inline LaidSummon LaySummon(Board& board, SummonKind kind, const Plain& source = {},
                            Player player = me, Card monster = {}) {
  auto made = [&](CardType type, Location place) {
    Plain look = source;
    look.type |= type | TYPE_EFFECT;
    return monster ? monster : board.Place(player, place, look);
  };
  auto materials = [&](std::vector<Plain> plains) {
    Group group;
    for (const Plain& plain : plains) group.AddCard(board.Place(player, LOCATION_MZONE, plain));
    return group;
  };
  switch (kind) {
    case SummonKind::kPendulum: {
      Plain look = source;
      look.type |= TYPE_PENDULUM | TYPE_EFFECT;
      look.scale = 1;
      Card low = board.Place(player, LOCATION_PZONE, look);
      look.scale = 9;
      Card high = board.Place(player, LOCATION_PZONE, look);
      Pendulum::AddProcedure(low);
      Pendulum::AddProcedure(high);
      Card summoned = monster ? monster : board.Place(player, LOCATION_HAND, Plain{});
      return {board.SpecialSummon(low).Choose({summoned}), summoned};
    }
    case SummonKind::kSynchro: {
      Card summoned = made(TYPE_SYNCHRO, LOCATION_EXTRA);
      Synchro::AddProcedure(summoned);
      Group used = materials({{.type = TYPE_EFFECT | TYPE_TUNER, .level = 2}, {.level = 2}});
      return {board.SpecialSummon(summoned).Choose(used), summoned};
    }
    case SummonKind::kXyz: {
      Card summoned = made(TYPE_XYZ, LOCATION_EXTRA);
      Xyz::AddProcedure(summoned, {.level = 4, .count = 2});
      Group used = materials({{.level = 4}, {.level = 4}});
      return {board.SpecialSummon(summoned).Choose(used), summoned};
    }
    case SummonKind::kLink: {
      Plain look = source;
      look.type |= TYPE_LINK | TYPE_EFFECT;
      look.level = 2;
      Card summoned = monster ? monster : board.Place(player, LOCATION_EXTRA, look);
      Link::AddProcedure(summoned, {.min = 2, .max = 2});
      Group used = materials({{}, {}});
      return {board.SpecialSummon(summoned).Choose(used), summoned};
    }
    case SummonKind::kContactFusion: {
      constexpr Passcode kFirst = 900000101, kSecond = 900000102;
      Card summoned = made(TYPE_FUSION, LOCATION_EXTRA);
      Fusion::AddProcMix(summoned, {kFirst, kSecond});
      Fusion::AddContactProc(
          summoned, [](Player tp) { return Duel::GetFieldGroup(tp, LOCATION_MZONE); },
          Fusion::BanishAsCost);
      Group used = materials({{.code = kFirst}, {.code = kSecond}});
      return {board.SpecialSummon(summoned).Choose(used), summoned};
    }
    case SummonKind::kOwnProcedure: {
      Card summoned = monster;
      if (!summoned) {
        summoned = made(TYPE_NONE, LOCATION_HAND);
        SummonProcedure(summoned, LOCATION_HAND).Register();
      }
      return {board.SpecialSummon(summoned), summoned};
    }
    case SummonKind::kEffect:
      break;
  }
  Card summoned = monster ? monster : board.Place(player, LOCATION_HAND, Plain{});
  const bool spell = source.type & TYPE_SPELL;
  Card by = board.Place(player, spell ? LOCATION_HAND : LOCATION_MZONE, source);
  Effect effect = spell ? Activation(by) : Ignition(by, LOCATION_MZONE);
  effect.SetOperation([summoned](const Call& call) { Duel::SpecialSummon(summoned, call.tp); })
      .Register();
  return {board.Activate(by), summoned};
}
