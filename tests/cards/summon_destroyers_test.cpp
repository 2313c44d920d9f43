/*
 * Tests monsters whose summon destroys cards, and above all what they must spare: face-down or
 * face-up cards, cards that changed before resolution, and cards past a turn limit. Many tests
 * loop over a small table of cases and build a new Board for each row, because limits per turn and
 * used summons would leak between rows. Effects that last for turns are followed with repeated
 * EndTurn calls, where each call crosses one End Phase and brings the other player's turn. The
 * constants at the top describe the cards and positions that recur.
 */
#include "board.h"

namespace {

constexpr Plain kDragon = {.race = RACE_DRAGON};
constexpr Plain kFire = {.attribute = ATTRIBUTE_FIRE};
constexpr Plain kSpell = {.type = TYPE_SPELL};
constexpr Lying kSet = {.position = POS_FACEDOWN};

TEST(SummonDestroyers, ATributeDragonLetsTheSummonDestroyUpToTwoSetCards) {
  // Same summon with and without a Dragon among the two Tributes; without one the effect must not
  // be offered at all.
  for (bool dragon : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 10097168);
    Group tributes = board.Fill(me, LOCATION_MZONE, 1);
    tributes.AddCard(board.Place(me, LOCATION_MZONE, dragon ? kDragon : Plain{}));
    Card first = board.Place(opponent, LOCATION_SZONE, kSpell, kSet);
    Card second = board.Place(opponent, LOCATION_SZONE, kSpell, kSet);
    // The Set card in the Field Zone must be missing from the offer, although it is a face-down
    // Spell as well.
    Card field = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD}, kSet);
    if (!dragon) {
      board.Summon(c).Choose(tributes).NeverOffering(c).Resolve();
      continue;
    }
    // The first target is turned face-up before resolution. It is then no longer a Set card and
    // survives, while the second is destroyed all the same.
    board.Summon(c)
        .Choose(tributes)
        .Trigger(c)
        .Offering({first, second})
        .Choose({first, second})
        .Meanwhile([&] { Duel::ChangePosition(first, POS_FACEUP); })
        .Resolve();
    EXPECT_TRUE(first.IsOnField());
    EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(field.IsOnField());
  }
}

// A Tribute Summon that Tributes nothing runs no material check: the Dragon Tributed for an
// earlier summon of the card does not count for it.
TEST(SummonDestroyers, TheDragonTributeOfAnEarlierSummonDoesNotCount) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 10097168);
  Group tributes = board.Fill(me, LOCATION_MZONE, 1);
  tributes.AddCard(board.Place(me, LOCATION_MZONE, kDragon));
  board.Place(opponent, LOCATION_SZONE, kSpell, kSet);
  // Declining is enough here: it shows that the Dragon earned the effect on the first summon, so a
  // leftover from that could leak into the second.
  board.Summon(c).Choose(tributes).Decline(c).Resolve();
  board.SendToHand(me, c).Resolve();
  // Two turn ends bring my next turn and with it another Normal Summon.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Lets the card be summoned without Tributes while still counting as Tribute Summoned, so that
  // only the missing Dragon can hold the effect back.
  SingleEffect(c, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  board.Summon(c).NeverOffering(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsTributeSummoned());
}

TEST(SummonDestroyers, TheSelfDestroyersFallOnlyToTheirNormalSummonAndWeakenByTheOpponent) {
  struct Case {
    Passcode code;
    int with_two;  // ATK with two opponent's monsters, one of them Set
  };
  // The first card loses 200 for each monster the opponent controls and the second 500, and the
  // Set one counts: 2400 - 2 * 200 and 2600 - 2 * 500.
  for (auto [code, with_two] : {Case{12953226, 2400 - 400}, {21340051, 2600 - 1000}}) {
    SCOPED_TRACE(code);
    Board board;
    Card normal = board.Place(me, LOCATION_HAND, code);
    Card special = board.Place(me, LOCATION_HAND, code);
    board.Summon(normal).Forced(normal).Resolve();
    EXPECT_TRUE(normal.IsLocation(LOCATION_GRAVE));
    // Summoned by an effect, the same card is not destroyed. With no monsters on the other side it
    // still has its full ATK.
    board.SummonByEffect(special).Resolve();
    EXPECT_EQ(special.GetAttack(), special.GetBaseAttack());
    board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_EQ(special.GetAttack(), with_two);
    Board again;
    Card bounced = again.Place(me, LOCATION_HAND, code);
    // Back in the hand before the forced effect resolves, the card must be left alone there, not
    // destroyed from the hand. A second board is used because the first has spent its Normal
    // Summon.
    again.Summon(bounced)
        .Forced(bounced)
        .Meanwhile([&] { Duel::SendtoHand(bounced, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(bounced.IsLocation(LOCATION_HAND));
  }
}

TEST(SummonDestroyers, TheRevenantClearsFaceupMonstersAndGivesUpTheBattlePhase) {
  Board board;
  Card from_hand = board.Place(me, LOCATION_HAND, 13683298);
  // Summoned from the hand it gets no offer; the copy in the Graveyard below does.
  board.SummonByEffect(from_hand).NeverOffering(from_hand).Resolve();
  Card c = board.Place(me, LOCATION_GRAVE, 13683298);
  Card faceup = board.Place(opponent, LOCATION_MZONE);
  Card facedown = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card mine = board.Place(me, LOCATION_MZONE);
  board.SummonByEffect(c).Trigger(c).Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_GRAVE));
  // Only face-up monsters of the opponent fall; their Set monster and my own stay.
  EXPECT_TRUE(facedown.IsOnField() && mine.IsOnField());
  EXPECT_FALSE(board.CanEnterBattlePhase());

  Board later;
  Card again = later.Place(me, LOCATION_GRAVE, 13683298);
  later.Place(opponent, LOCATION_MZONE);
  // Once the Battle Phase has been entered this turn it can no longer be given up, so in Main
  // Phase 2 the effect is not offered, even with a monster to destroy.
  later.ToBattlePhase().Resolve();
  later.ToMainPhase2().Resolve();
  later.SummonByEffect(again).NeverOffering(again).Resolve();
}

TEST(SummonDestroyers, TheDeclaredAttributesDoomTheAttackedMonster) {
  struct Case {
    int copies;
    Attribute defender;
    bool destroyed;
  };
  // With no copy in the Graveyard nothing is declared, and with two copies two attributes are.
  // WATER and FIRE defenders are then destroyed, but WIND, which was not named, is spared.
  for (auto [copies, defender, destroyed] : {Case{0, ATTRIBUTE_WATER, false},
                                             {2, ATTRIBUTE_WATER, true},
                                             {2, ATTRIBUTE_FIRE, true},
                                             {2, ATTRIBUTE_WIND, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 15595052);
    // These copies carry the name only through their alias, so the count has to go by name and not
    // by passcode.
    board.Fill(me, LOCATION_GRAVE, copies, {.code = 0, .alias = 15595052});
    // With 3000 ATK the defender does not fall in the battle itself, as the rows expecting
    // survival show; if it is gone, the effect did it.
    Card target = board.Place(opponent, LOCATION_MZONE, {.attribute = defender, .attack = 3000});
    // The script is kept in a variable because only the rows with copies are asked for an
    // attribute. The effect is forced, so it goes on the chain in every row.
    Play summon = board.Summon(c).Forced(c);
    if (copies > 0) {
      summon.Announce(ATTRIBUTE_WATER | ATTRIBUTE_FIRE).Resolve();
    } else {
      summon.Resolve();
    }
    board.Attack(c, target).Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), destroyed);
  }
}

TEST(SummonDestroyers, TheDeclarerTurnedFaceDownDeclaresNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 15595052);
  board.Place(me, LOCATION_GRAVE, 15595052);
  // The copy in the Graveyard would allow a declaration, but a face-down monster makes none, and
  // the forced link resolves without a prompt.
  board.Summon(c)
      .Forced(c)
      .Meanwhile([&] { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); })
      .Resolve();  // and declares nothing
}

TEST(SummonDestroyers, TheDeclarerDestroysNothingWhenItIsAttacked) {
  Board board;
  Card c = board.Place(opponent, LOCATION_GRAVE, 15595052);
  Card copy = board.Place(opponent, LOCATION_GRAVE, 15595052);
  // The attacker has the very attribute declared below, so it can survive only because the effect
  // works when its owner attacks, not when it is attacked.
  Card attacker = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER, .attack = 3000});
  board.SummonByEffect(c).Forced(c).Announce(ATTRIBUTE_WATER).Resolve();
  // The copy has to remain in the Graveyard, since it is what allowed the one declaration.
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  board.Attack(attacker, c).Resolve();
  EXPECT_TRUE(attacker.IsOnField());
}

// Zones 0 to 4: pointed, A, this card, B, pointed.
TEST(SummonDestroyers, TheChainGoesOnFromWhatWasDestroyedOnly) {
  Board board;
  constexpr Plain kBoth = {
      .type = TYPE_LINK | TYPE_EFFECT, .level = 2, .markers = LINK_MARKER_LEFT | LINK_MARKER_RIGHT};
  // Zones 0, 1, 3 and 4 are filled below, so this card can only land in zone 2, between the two
  // Link Monsters that point at it.
  Card c = board.Place(me, LOCATION_HAND, 18585765);
  Card left = board.Place(me, LOCATION_MZONE);
  Card a = board.Place(me, LOCATION_MZONE, kBoth);
  Card b = board.Place(me, LOCATION_MZONE, kBoth, {.sequence = 3});
  Card right = board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  // Cannot be destroyed by effects, which must stop the chain on this side: the monster in zone 4
  // is reached only through this one.
  SingleEffect(b, EFFECT_INDESTRUCTABLE_EFFECT).SetValue(1).Register();
  board.SummonByEffect(c).Forced(c).Resolve();
  // Zone 1 is destroyed and hands the destruction on to zone 0, where it points. It also points
  // back at the summoned card, which must not fall to its own effect.
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && left.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(b.IsOnField() && right.IsOnField() && c.IsOnField());
  // Once per turn.
  Duel::SendtoHand(c, REASON_RULE);
  // Placed in zone 1 pointing both ways, so it points at the summoned card whether that lands in
  // zone 0 or zone 2. Only the turn limit can save it.
  Card late = board.Place(me, LOCATION_MZONE, kBoth, {.sequence = 1});
  board.SummonByEffect(c).Resolve();
  EXPECT_TRUE(late.IsOnField());
}

TEST(SummonDestroyers, TheFireBanisherDestroysAsManySpellsAndTrapsAsItBanished) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 19847532);
  Card tribute = board.Place(me, LOCATION_MZONE);
  Group fire = board.Fill(me, LOCATION_GRAVE, 3, kFire);
  // Neither this WATER monster nor the Tribute, which is in the Graveyard by then too, may show up
  // in the offer.
  Card water = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER});
  Card mine = board.Place(me, LOCATION_SZONE, kSpell, kSet);
  Card theirs = board.Place(opponent, LOCATION_SZONE, kSpell, kSet);
  Card spared = board.Place(opponent, LOCATION_SZONE, kSpell, kSet);
  // Two FIRE monsters of three are banished, so exactly two Spells or Traps are picked, here one
  // from each side. The third stays on the field.
  board.Summon(c)
      .Choose(tribute)
      .Trigger(c)
      .Offering({fire[0], fire[1], fire[2]})
      .Choose({fire[0], fire[1]})
      .Choose({mine, theirs})
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 2);
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spared.IsOnField() && water.IsLocation(LOCATION_GRAVE));
  // The card can be brought out by Tribute Summon only, as a Special Summon of it is refused.
  EXPECT_FALSE(board.CanSpecialSummon(c));
}

TEST(SummonDestroyers, TheFireBanisherNeedsFireAndSpellsOrTraps) {
  // The full case comes first, then each requirement is dropped in turn: no FIRE monster in the
  // Graveyard, then no Spell or Trap on the field.
  for (auto [monster, spells, offered] : {std::tuple(kFire, 1, true),
                                          {Plain{.attribute = ATTRIBUTE_WATER}, 1, false},
                                          {kFire, 0, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 19847532);
    Card tribute = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_GRAVE, monster);
    board.Fill(opponent, LOCATION_SZONE, spells, kSpell);
    Play summon = board.Summon(c).Choose(tribute);
    if (offered)
      summon.Decline(c).Resolve();
    else
      summon.NeverOffering(c).Resolve();
  }
}

TEST(SummonDestroyers, TheLoneSummonDestroysASetCardWhenTheOpponentHasMonsters) {
  struct Case {
    int mine, theirs;
    bool offered;
  };
  // Only an empty field of mine facing at least one monster qualifies; the other rows break one
  // condition each. The summoned card does not count as company.
  for (auto [mine, theirs, offered] : {Case{0, 1, true}, {1, 1, false}, {0, 0, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 20351153);
    board.Fill(me, LOCATION_MZONE, mine);
    board.Fill(opponent, LOCATION_MZONE, theirs);
    // A face-up Spell must not be offered, while the Set card in the Field Zone, my own, is the
    // single target.
    Card faceup = board.Place(opponent, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card field = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD}, kSet);
    if (!offered) {
      board.Summon(c).NeverOffering(c).Resolve();
      continue;
    }
    board.Summon(c).Trigger(c).Offering({field}).Choose(field).Resolve();
    EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE) && faceup.IsOnField());
  }
}

TEST(SummonDestroyers, TheTributeSummonClearsOnlyFaceupSpells) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 2158562);
  Card tribute = board.Place(me, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card set = board.Place(opponent, LOCATION_SZONE, kSpell, kSet);
  // A face-up Trap and a Set Spell each miss one of the two conditions and survive, whereas
  // face-up Spells go on both sides.
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEUP});
  board.Summon(c).Choose(tribute).Forced(c).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(set.IsOnField() && trap.IsOnField());
}

TEST(SummonDestroyers, TheDragonSlayerDestroysAFaceupDragonOfEitherPlayer) {
  // The Flip Summon pass also moves the Dragon to the opponent's side, so two runs cover both ways
  // of summoning and both owners.
  for (bool flip : {false, true}) {
    Board board;
    Card c = board.Place(me, flip ? LOCATION_MZONE : LOCATION_HAND, 28563545,
                         {.position = flip ? POS_FACEDOWN_DEFENSE : POS_NONE});
    Card dragon = board.Place(flip ? opponent : me, LOCATION_MZONE, kDragon);
    board.Place(opponent, LOCATION_MZONE, kDragon, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE);
    Play play = flip ? board.Reposition(c) : board.Summon(c);
    play.Forced(c).Offering({dragon}).Choose(dragon).Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 28563545);
  Card warrior = board.Place(opponent, LOCATION_MZONE);
  // Without a Dragon the forced effect still activates, but it has no target and leaves the
  // Warrior where it is.
  board.Summon(c).Forced(c).Resolve();
  EXPECT_TRUE(warrior.IsOnField());
}

TEST(SummonDestroyers, TheSpyDestroysStrongMonstersAndWatchesTheOpponentsDraws) {
  Board board;
  Card c = board.Place(me, LOCATION_EXTRA, 22804644);
  // Its 1500 ATK lies exactly on the limit and must be caught even face-down, while the 1499 of
  // the next monster is just below it and safe.
  Card strong =
      board.Place(opponent, LOCATION_MZONE, {.attack = 1500}, {.position = POS_FACEDOWN_DEFENSE});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1499});
  Card seen = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card held = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
  Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
  // Only the face-up monster with enough ATK is declared as certain. The face-down monster and the
  // hand are hidden until resolution, though they are destroyed as well.
  board.SummonByEffect(c, {.ignore_conditions = true})
      .Forced(c)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, seen, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(board.WasShown(held, me) && board.WasShown(spell, me));
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE) && held.IsLocation(LOCATION_GRAVE) &&
              seen.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(weak.IsOnField() && spell.IsLocation(LOCATION_HAND));
  // Strong enough to be destroyed, yet it must reach my hand: only the opponent's draws are
  // watched.
  Card my_draw = board.Place(me, LOCATION_DECK, {.attack = 3000});
  // Each round covers one turn of the opponent: the card drawn is destroyed, and the counter goes
  // up when that turn ends. After three such turns the watch is over.
  for (int turn = 1; turn <= 3; ++turn) {
    Card drawn = board.Place(opponent, LOCATION_DECK, {.attack = 1500});
    board.EndTurn().Resolve();  // the opponent draws
    EXPECT_TRUE(drawn.IsLocation(LOCATION_GRAVE)) << turn;
    board.EndTurn().Resolve();
    EXPECT_EQ(c.GetTurnCounter(), turn);
    if (turn == 1) {
      EXPECT_TRUE(my_draw.IsLocation(LOCATION_HAND));
    }
  }
  // Same ATK as the cards destroyed before, drawn one turn too late to be caught.
  Card spared = board.Place(opponent, LOCATION_DECK, {.attack = 1500});
  board.EndTurn().Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_HAND));
}

TEST(SummonDestroyers, TheSpysCountdownHookBringsTheEndOfTheWatchForward) {
  Board board;
  Card c = board.Place(me, LOCATION_EXTRA, 22804644);
  board.SummonByEffect(c, {.ignore_conditions = true}).Forced(c).Resolve();
  // The countdown is reached through an effect registered on the monster under this code.
  // Everything below calls that effect, so the test stops if it is absent.
  Effect hook = c.IsHasEffect(1082946);
  ASSERT_TRUE(hook);
  EXPECT_EQ(hook.GetDescription(), aux::Stringid(22804644, 0));
  // Runs one step of the countdown by hand, inside an effect of mine, passing the hook itself, its
  // owner and its code as the event.
  auto run = [&] {
    board
        .Do(me,
            [hook](const Call&) {
              hook.GetOperation()(Call{.e = hook, .tp = hook.GetOwnerPlayer(), .ev = 1082946});
            })
        .Resolve();
  };
  run();
  run();
  EXPECT_EQ(c.GetTurnCounter(), 2);
  // Two steps out of three leave the hook in place, so the watch must still catch the draw of the
  // next turn. The End Phase of that turn is the third step and ends it two turns early.
  EXPECT_TRUE(c.IsHasEffect(1082946));
  Card drawn = board.Place(opponent, LOCATION_DECK, {.attack = 1500});
  board.EndTurn().Resolve();
  EXPECT_TRUE(drawn.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_EQ(c.GetTurnCounter(), 3);
  Card spared = board.Place(opponent, LOCATION_DECK, {.attack = 1500});
  board.EndTurn().Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_HAND));
}

TEST(SummonDestroyers, TheDoubledMonsterFallsInTheNextEndPhaseUnlessTurnedFaceDown) {
  for (bool turned : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 12527118);
    // An odd ATK shows the rounding: doubled it is 2502, while the damage is half of the undoubled
    // 1251, cut from 625.5 to 625.
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1251});
    board.Summon(c).Trigger(c).Resolve();
    EXPECT_EQ(target.GetAttack(), 2502);
    // This ends the turn of the summon itself, which does not count. The destruction belongs to
    // the End Phase of the turn after it.
    board.EndTurn().Resolve();
    EXPECT_TRUE(target.IsOnField());
    // Turning the monster face-down drops the pending destruction, and the damage goes with it.
    if (turned) Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE);
    board.EndTurn().Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), !turned);
    EXPECT_EQ(Duel::GetLP(opponent), turned ? 8000 : 8000 - 625);  // half, rounded down
  }
}

// Bounced, summoned again and doubled by a second copy in the next turn, the monster is that copy's
// to destroy, a turn later than the first copy would have.
TEST(SummonDestroyers, TheDoublerDestroysOnlyTheMonsterThatItDoubled) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 12527118);
  Card second = board.Place(me, LOCATION_HAND, 12527118);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Summon(first).Trigger(first).Resolve();
  board.EndTurn().Resolve();
  // Leaving the field wipes the first copy's mark, so its delayed destruction must not recognise
  // the monster when it returns.
  board
      .Do(opponent,
          [target](const Call&) {
            Duel::SendtoHand(target, REASON_EFFECT);
            Duel::SpecialSummon(target, opponent, {.position = POS_FACEUP_ATTACK});
          })
      .Resolve();
  board.Do(me, [second](const Call&) { Duel::Summon(me, second); }).Trigger(second).Resolve();
  EXPECT_EQ(target.GetAttack(), 2000);
  // This is the End Phase in which the first copy would have struck. The monster carries only the
  // second copy's mark and has to survive until the turn after.
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500);
}

// With the next turn skipped whole, it falls in the End Phase of the turn after it, and its mark
// lasts until then.
TEST(SummonDestroyers, TheDoubledMonsterOutlastsASkippedNextTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 12527118);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1251});
  // The opponent's coming turn is skipped whole, so a single turn end leads straight back to me.
  board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.Summon(c).Trigger(c).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(target.IsOnField() && target.GetFlagEffect(12527118) > 0);
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 625);
}

// The End Phase of the next turn uses the destruction up even where the monster cannot be
// destroyed there: its mark is gone after it, and it falls in no later one.
TEST(SummonDestroyers, TheDoubledMonsterThatSurvivesTheNextEndPhaseStays) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 12527118);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1251});
  board.Summon(c).Trigger(c).Resolve();
  board.EndTurn().Resolve();
  // The protection ends with this turn, so the monster's survival in later End Phases can come
  // only from the destruction having been used up.
  board.Affect(target, EFFECT_INDESTRUCTABLE_EFFECT, true).SetReset(RESET_PHASE | PHASE_END);
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsOnField());
  EXPECT_EQ(target.GetFlagEffect(12527118), 0);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(SummonDestroyers, ATargetTurnedFaceDownIsNeitherDoubledNorMarked) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 12527118);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1250});
  board.Summon(c)
      .Trigger(c)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // No mark may be left on a monster that was not doubled, or the End Phase of the next turn would
  // still destroy it.
  EXPECT_EQ(target.GetFlagEffect(12527118), 0);
  Duel::ChangePosition(target, POS_FACEUP_ATTACK);
  EXPECT_EQ(target.GetAttack(), 1250);
}

TEST(SummonDestroyers, TheTributeInTheOpponentsBattlePhaseStopsDirectAttacks) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, 12527118);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // Summoned in the opponent's turn, the card first offers its doubling. That is declined so that
  // the next Trigger can only mean the Battle Phase effect.
  board.Do(me, [&](const Call&) { Duel::Summon(me, c); }).Decline(c).Resolve();
  board.ToBattlePhase().Trigger(c).Resolve();
  // The card Tributes itself, which leaves my field empty. Every attack would now be direct, so
  // the attacker can no longer attack at all.
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanAttack(attacker));
}

}  // namespace
