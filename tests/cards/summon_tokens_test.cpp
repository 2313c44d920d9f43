/*
 * Plays short scripted duels that check four monsters which make Tokens when they are summoned or
 * destroyed. A test lays out a fresh board, starts a summon, attack or destruction, states with
 * Trigger or NeverOffering whether the monster's effect must be offered, and runs it all with
 * Resolve before it looks at the field. Meanwhile steps in between activation and resolution, to
 * tell what is checked once from what is checked again. Tokens are found by passcode, which for
 * these four is the maker's own plus one.
 */
#include "board.h"

namespace {

Group Tokens(Player player, Passcode code) {
  return Duel::GetMatchingGroup(
      Own(player, LOCATION_MZONE).Where([code](Card c) { return c.IsCode(code); }));
}

TEST(SummonTokens, TheInsectTokenLocksTheExtraDeckWhileItStays) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 1799464);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card insect = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_INSECT});
  Card theirs = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.SummonByEffect(c).Trigger(c).Resolve();
  Group token = Tokens(me, 1799465);
  // Must hold before the next line, which reads the group's first card.
  ASSERT_EQ(token.size(), 1);
  EXPECT_EQ(token.GetFirst().GetOwner(), me);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, insect));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
  EXPECT_TRUE(fusion.IsHasEffect(CARD_CLOCK_LIZARD) && !insect.IsHasEffect(CARD_CLOCK_LIZARD));
  // Two turn ends bring the player's own turn round again: the lock is tied to the Token, not to
  // the turn it was made in.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  // The Token changes sides but the lock does not: it still binds the player who made the Token
  // and leaves its new controller free.
  board.Do(opponent, [&](const Call&) { Duel::GetControl(token, opponent); }).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
  board.Destroy(me, token).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_FALSE(fusion.IsHasEffect(CARD_CLOCK_LIZARD));
}

TEST(SummonTokens, TheInsectAnswersOnlyItsSpecialSummonOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 1799464);
  // A Normal Summon is not answered and does not use up the turn's one activation, as the next
  // copy is still offered.
  board.Summon(c).NeverOffering(c).Resolve();
  Card first = board.Place(me, LOCATION_HAND, 1799464);
  board.SummonByEffect(first).Trigger(first).Resolve();
  Card second = board.Place(me, LOCATION_HAND, 1799464);
  // The limit is shared by all copies: this one is summoned in the right way but in the same turn.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_EQ(Tokens(me, 1799465).size(), 1);
}

TEST(SummonTokens, TheCyberseHalvesItsAttackForAToken) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21830679);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's room counts
  board.Summon(c).Trigger(c).Resolve();
  // Half of the 1800 that the monster keeps when the halving fails to apply.
  EXPECT_EQ(c.GetAttack(), 900);
  EXPECT_EQ(Tokens(me, 21830680).size(), 1);
  // The first copy, its Token and this one fill 3 of 5 zones, so the refusal comes from the turn
  // limit and not from lack of room.
  Card copy = board.Place(me, LOCATION_HAND, 21830679);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(SummonTokens, TheCyberseHalvesItsAttackEvenWhenTheZonesFillUp) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21830679);
  // 3 monsters and the summoned one leave a single free zone, enough for the effect to be offered.
  // The summon made while the link waits takes that zone, so the halving still happens but no
  // Token follows.
  board.Fill(me, LOCATION_MZONE, 3);
  board.SummonByEffect(c)
      .Trigger(c)
      .Meanwhile([&] { Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me); })
      .Resolve();
  EXPECT_EQ(c.GetAttack(), 900);
  EXPECT_TRUE(Tokens(me, 21830680).empty());
}

TEST(SummonTokens, TheCyberseTurnedFaceDownMakesNoToken) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21830679);
  // The monster is face-up when its effect is activated and face-down when it resolves; the Token
  // depends on the second.
  board.Summon(c)
      .Trigger(c)
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(Tokens(me, 21830680).empty());
}

TEST(SummonTokens, TheCyberseUnaffectedByItsHalvingMakesNoToken) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 21830679);
  // The predicate is true for whatever effect it is asked about, the monster's own included. Its
  // Attack therefore stays at 1800, and without a halving there is no Token.
  board.Affect(c, EFFECT_IMMUNE_EFFECT, [](Effect, Effect) { return true; });
  board.Summon(c).Trigger(c).Resolve();
  EXPECT_EQ(c.GetAttack(), 1800);
  EXPECT_TRUE(Tokens(me, 21830680).empty());
}

TEST(SummonTokens, TheMachineMakesATokenForEachOpposingMonsterWithinItsZones) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27450400);
  board.Fill(me, LOCATION_MZONE, 2);
  board.Fill(opponent, LOCATION_MZONE, 3);
  // After the summon 2 zones are free: a second Token is asked for, and no third.
  board.Summon(c).Trigger(c).Yes().Resolve();
  EXPECT_EQ(Tokens(me, 27450401).size(), 2);
}

TEST(SummonTokens, TheMachineStopsWhenAskedAndNeedsAnOpposingMonster) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27450400);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // The first Token comes without a question, so a No leaves exactly one, though 2 opposing
  // monsters would allow another.
  board.Summon(c).Trigger(c).No().Resolve();
  EXPECT_EQ(Tokens(me, 27450401).size(), 1);

  Board empty;
  Card alone = empty.Place(me, LOCATION_HAND, 27450400);
  empty.Summon(alone).NeverOffering(alone).Resolve();
  Card special = empty.Place(me, LOCATION_HAND, 27450400);
  // With an opposing monster now in place, only the way of summoning can explain the refusal: the
  // effect answers a Normal Summon.
  empty.Place(opponent, LOCATION_MZONE);
  empty.SummonByEffect(special).NeverOffering(special).Resolve();
}

TEST(SummonTokens, TheMachineFindingNoOpposingMonsterAtResolutionMakesNone) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27450400);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // The opposing monster is there when the effect is offered and gone when it resolves. The count
  // is taken at resolution, so it is zero.
  board.Summon(c).Trigger(c).Meanwhile([&] { Duel::SendtoGrave(foe, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(Tokens(me, 27450401).empty());
}

TEST(SummonTokens, OneAtATimeMeansOneTokenAndNoQuestion) {
  for (Passcode code : {27450400, 27882993}) {
    SCOPED_TRACE(code);
    Board board;
    // Lets the player Special Summon only one monster at a time. Three opposing monsters and free
    // zones would otherwise bring up the question of a second Token; no answer is scripted here
    // because none may be asked.
    board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Card c = board.Place(me, code == 27450400 ? LOCATION_HAND : LOCATION_MZONE, code);
    board.Fill(opponent, LOCATION_MZONE, 3);
    // The two makers start differently: 27450400 answers its Normal Summon, 27882993 its
    // destruction by the opponent.
    Play play = code == 27450400 ? board.Summon(c) : board.Destroy(opponent, c);
    play.Trigger(c).Resolve();
    EXPECT_EQ(Tokens(me, code + 1).size(), 1);
  }
}

TEST(SummonTokens, TheFishSummonsAFishNormalMonsterFromHandDeckOrGraveyard) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK, LOCATION_GRAVE}) {
    SCOPED_TRACE(from);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 27882993);
    Card fish = board.Place(me, from, {.race = RACE_FISH});
    // This Effect Monster and the Aqua one after it are decoys in the same place; neither may be
    // taken instead of the fish.
    board.Place(me, from, {.type = TYPE_EFFECT, .race = RACE_FISH});
    board.Place(me, from, {.race = RACE_AQUA});
    board.Summon(c).Trigger(c).Resolve();
    EXPECT_TRUE(fish.IsLocation(LOCATION_MZONE));
    // A Special Summon would do for this effect and a fitting fish lies in the Deck, so what stops
    // the copy is the limit of one use a turn, shared between copies.
    Card copy = board.Place(me, LOCATION_HAND, 27882993);
    board.Place(me, LOCATION_DECK, {.race = RACE_FISH});
    board.SummonByEffect(copy).NeverOffering(copy).Resolve();
  }
}

TEST(SummonTokens, TheFishDestroyedByBattleOrByTheOpponentMakesTokens) {
  struct Case {
    const char* how;
    bool tokens;
  };
  for (Case row : {Case{"my attack", true}, Case{"their attack", true}, Case{"their effect", true},
                   Case{"my effect", false}}) {
    SCOPED_TRACE(row.how);
    // The attacker has to be the turn player, so only the opponent's attack needs the opponent's
    // turn.
    Board board({.turn_player = std::string(row.how) == "their attack" ? opponent : me});
    Card c = board.Place(me, LOCATION_MZONE, 27882993, {.position = POS_FACEUP_ATTACK});
    // Strong enough that the fish loses the battle whichever of the two attacks.
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Fill(me, LOCATION_MZONE, 2);
    std::string how = row.how;
    Play play = how == "my attack"      ? board.Attack(c, foe)
                : how == "their attack" ? board.Attack(foe, c)
                : how == "their effect" ? board.Destroy(opponent, c)
                                        : board.Destroy(me, c);
    if (row.tokens) {
      // One Token comes unasked, Yes adds a second and No refuses a third. With 2 other monsters
      // on the field there was room for 3, so the answers set the number.
      play.Trigger(c).Yes().No().Resolve();
      EXPECT_EQ(Tokens(me, 27882994).size(), 2);
    } else {
      play.NeverOffering(c).Resolve();
    }
  }
}

TEST(SummonTokens, TheFishTokensComeOncePerTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 27882993);
  Card copy = board.Place(me, LOCATION_MZONE, 27882993);
  board.Destroy(opponent, c).Trigger(c).No().Resolve();
  // Destroyed in the same way and the same turn as the first, this copy is refused by the shared
  // limit.
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
  EXPECT_EQ(Tokens(me, 27882994).size(), 1);
}

// What a maker needs to be tested: how it must be summoned for its effect to be offered, and the
// properties its Token is expected to have.
struct Maker {
  Passcode code;
  bool on_normal_summon;
  MonsterData token;
};

const Maker kMakers[] = {
    {1799464, false, {.level = 3, .race = RACE_INSECT, .attribute = ATTRIBUTE_EARTH}},
    {21830679, true, {.level = 1, .race = RACE_CYBERSE, .attribute = ATTRIBUTE_WIND}},
    {27450400, true, {.level = 1, .race = RACE_MACHINE, .attribute = ATTRIBUTE_EARTH}},
};

// Forbids the player's Special Summons of the monsters that `forbidden` names.
void Lock(Board& board, std::function<bool(Card)> forbidden) {
  Card source = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  // The source lies on the opponent's side, so Side::Opponent, seen from there, means the player.
  PlayerEffect(source, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetTarget([forbidden](Effect, Card c) { return forbidden(c); })
      .Register();
}

TEST(SummonTokens, ThePermissionIsAskedForTheTokensOwnProperties) {
  for (const Maker& row : kMakers) {
    for (bool allowed : {true, false}) {
      SCOPED_TRACE(row.code);
      Board board;
      Card c = board.Place(me, LOCATION_HAND, row.code);
      // The machine needs an opposing monster to be offered at all; the other makers do not mind
      // it.
      board.Place(opponent, LOCATION_MZONE);
      MonsterData t = row.token;
      Lock(board, [t, allowed](Card m) {
        // Monsters that are not Tokens pass, or the lock would stop the Special Summon of the
        // maker itself.
        if (!m.IsType(TYPE_TOKEN)) return false;
        bool same = m.IsLevel(t.level) && m.IsRace(t.race) && m.IsAttribute(t.attribute) &&
                    m.GetAttack() == 0 && m.GetDefense() == 0;
        // With allowed true, every Token except the expected one is forbidden, and the effect must
        // be offered. With allowed false, only the expected one is forbidden, and it must not be.
        // Both hold only if the permission is asked with exactly these properties.
        return same != allowed;
      });
      Play play = row.on_normal_summon ? board.Summon(c) : board.SummonByEffect(c);
      if (allowed) {
        play.Trigger(c).Resolve();
        EXPECT_EQ(Tokens(me, row.code + 1).size(), 1);
      } else {
        play.NeverOffering(c).Resolve();
      }
    }
  }
  // The fish is tried apart from the table because its Tokens follow a destruction rather than a
  // summon. Attack and Defense are not compared here.
  for (bool allowed : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, 27882993);
    Lock(board, [allowed](Card m) {
      if (!m.IsType(TYPE_TOKEN)) return false;
      bool same = m.IsLevel(1) && m.IsRace(RACE_FISH) && m.IsAttribute(ATTRIBUTE_WATER);
      return same != allowed;
    });
    Play play = board.Destroy(opponent, c);
    if (allowed) {
      play.Trigger(c).No().Resolve();
    } else {
      play.NeverOffering(c).Resolve();
    }
  }
}

TEST(SummonTokens, TheMachineAsksForThePermissionAgainAtResolution) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 27450400);
  board.Place(opponent, LOCATION_MZONE);
  // Tokens are still permitted when the effect is activated; the lock arrives while the link waits
  // and must be noticed at resolution.
  board.Summon(c)
      .Trigger(c)
      .Meanwhile([&] { Lock(board, [](Card m) { return m.IsType(TYPE_TOKEN); }); })
      .Resolve();
  EXPECT_TRUE(Tokens(me, 27450401).empty());
}

TEST(SummonTokens, TheLaterTriggersAnswerASummonOrDestructionFollowedByMore) {
  struct Case {
    Passcode code;
    bool destroyed;  // or summoned
  };
  for (Case row :
       {Case{1799464, false}, Case{21830679, false}, Case{27882993, false}, Case{27882993, true}}) {
    SCOPED_TRACE(row.code);
    Board board;
    // Gives the fish something to summon, without which its summon effect would have no reason to
    // be offered.
    board.Place(me, LOCATION_DECK, {.race = RACE_FISH});
    Card c = board.Place(me, row.destroyed ? LOCATION_MZONE : LOCATION_HAND, row.code);
    Card other = board.Place(me, LOCATION_HAND);
    board
        .Do(opponent,
            [&](const Call&) {
              if (row.destroyed) {
                Duel::Destroy(c, REASON_EFFECT);
              } else {
                Duel::SpecialSummon(c, me);
              }
              // Separates the summon or destruction from what follows, so that it is no longer the
              // last thing to happen. An optional effect that had to answer the last event would
              // miss its chance; these must still be offered, and Decline shows that they are.
              Duel::BreakEffect();
              Duel::SendtoGrave(other, REASON_EFFECT);
            })
        .By(me)
        .Decline(c)
        .Resolve();
  }
}

}  // namespace
