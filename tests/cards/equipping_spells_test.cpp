/*
 * Checks six cards that equip monsters to a monster or attach a card to an Xyz monster as
 * material. The tests build a fresh Board, place the cards that matter, and ask CanActivate
 * whether the conditions for activation hold. Where an effect is played out, Activate starts it,
 * Choose answers its prompts, Meanwhile changes the field between activation and resolution, and
 * Resolve finishes it, after which the cards and Duel are read for the outcome. The order of
 * placement matters, because several tests first assert a refusal on an incomplete field and then
 * add what was lacking.
 */
#include "board.h"

namespace {

constexpr Passcode kUnionSpell = 12524259, kAttach = 14602126, kRevive = 18954366,
                   kUnionChoice = 26931058, kSelf = 27068117, kPair = 29265962;
constexpr Plain kMachine = {.race = RACE_MACHINE};
// The 2000 attack is the limit that the attach test probes from both sides, with opposing monsters
// of 2000 and 2001.
constexpr Plain kXyz = {.type = TYPE_XYZ | TYPE_EFFECT, .attack = 2000};
// Namesakes are recognised by the shared code 700. The Zombie race differs from the default
// Warrior, which lets the summoning lock of kPair be seen to tell the two apart.
constexpr Plain kNamed = {.code = 700, .race = RACE_ZOMBIE};

// A Machine Union monster that may be equipped to a Machine.
Card MachineUnion(Board& board, Location location) {
  Card unit = board.Place(me, location, {.type = TYPE_EFFECT | TYPE_UNION, .race = RACE_MACHINE});
  // This condition decides which monsters the Union fits; the type flags above say nothing of
  // that. It is what turns the Warrior away in the Deck test below.
  aux::AddUnionProcedure(unit, [](Card monster) { return monster.IsRace(RACE_MACHINE); });
  return unit;
}

TEST(EquippingSpells, FromTheHandOneMoreZoneIsNeeded) {
  // One card with the smallest field that lets it be activated, apart from the Spell and Trap
  // Zones, which the loops below vary.
  struct Case {
    Passcode code;
    std::function<void(Board&)> setup;
    int needed;  // free zones besides the card's own
  };
  // Only the first element spells out Case. It fixes the element type of the list, and the bare
  // braces after it are converted to that type.
  for (const Case& c : {Case{kUnionSpell,
                             [](Board& b) {
                               b.Place(me, LOCATION_MZONE, kMachine);
                               MachineUnion(b, LOCATION_DECK);
                             },
                             1},
                        {kPair,
                         [](Board& b) {
                           b.Place(me, LOCATION_MZONE, kNamed);
                           // Two namesakes are equipped at once, hence two free zones where the
                           // other cards need one.
                           b.Fill(me, LOCATION_DECK, 2, kNamed);
                         },
                         2},
                        {kRevive,
                         [](Board& b) {
                           b.Place(me, LOCATION_GRAVE, {.level = 3});
                           b.Place(me, LOCATION_HAND, {.level = 3});
                         },
                         1}}) {
    for (bool from_hand : {true, false}) {
      // Tries the exact number of zones and one fewer. For kPair, 2 free means 2 fillers and the
      // card is playable, while 1 free means 3 fillers and it is not.
      for (int free : {c.needed, c.needed - 1}) {
        SCOPED_TRACE(testing::Message()
                     << c.code << (from_hand ? " from the hand, " : " Set, ") << free << " free");
        Board board;
        c.setup(board);
        // A card in the hand does not yet occupy its zone, so the same fillers leave one more zone
        // empty than for a Set card. Activating from the hand uses up that extra zone, and the
        // expected answer is the same both ways.
        Card spell = board.Place(me, from_hand ? LOCATION_HAND : LOCATION_SZONE, c.code);
        // 5 zones: the card's own, the free ones and the others.
        board.Fill(me, LOCATION_SZONE, 4 - free, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
        EXPECT_EQ(board.CanActivate(spell), free == c.needed);
      }
    }
  }
}

TEST(EquippingSpells, AMachineUnionComesFromTheDeckAndCannotBeSummonedThisTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kUnionSpell);
  Card copy = board.Place(me, LOCATION_SZONE, kUnionSpell);
  board.Place(me, LOCATION_MZONE);  // a Warrior takes no Machine Union
  // A Union in the Graveyard must not help either: the card looks for one in the Deck.
  MachineUnion(board, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(spell));
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  Card unit = MachineUnion(board, LOCATION_DECK);
  // A second candidate in the Deck makes the card ask which Union to take, so that Choose has a
  // prompt to answer.
  MachineUnion(board, LOCATION_DECK);
  board.Activate(spell).Choose(unit).Resolve();
  EXPECT_EQ(unit.GetEquipTarget(), machine);
  EXPECT_TRUE(unit.IsControler(me) && unit.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(unit.IsHasEffect(EFFECT_UNION_STATUS));
  EXPECT_TRUE(unit.IsHasEffect(EFFECT_CANNOT_SPECIAL_SUMMON));
  // The Machine is still on the field and another Union is still in the Deck, so the refusal is
  // not for want of either.
  EXPECT_FALSE(board.CanActivate(copy));
  // The ban on Special Summoning the Union lasts for this turn only, so it must be gone once the
  // turn has ended.
  board.EndTurn().Resolve();
  EXPECT_FALSE(unit.IsHasEffect(EFFECT_CANNOT_SPECIAL_SUMMON));
}

TEST(EquippingSpells, AMachineTurnedFaceDownGetsNoUnion) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kUnionSpell);
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  Card unit = MachineUnion(board, LOCATION_DECK);
  // The Machine is valid at activation and is turned face-down before resolution, so this covers
  // the second check of the target. The Union must then stay in the Deck.
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(machine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(unit.IsLocation(LOCATION_DECK));
}

TEST(EquippingSpells, AnOpposingMonsterNoStrongerThanTheXyzBecomesItsMaterial) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kAttach);
  Card copy = board.Place(me, LOCATION_SZONE, kAttach);
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // Each of these three monsters fails for a single reason: the first is a Token, the second has
  // 2001 attack against the 2000 of the Xyz, and the third is face-down.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_TOKEN, .attack = 500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 2001});
  board.Place(opponent, LOCATION_MZONE, {.attack = 500}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(spell));
  // Equal attack is allowed, so 2000 against 2000 makes this a valid target.
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card another = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card other_xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // The Xyz is chosen before the opposing monster. There are two candidates for each, so both
  // prompts appear and the order of the Choose calls must match.
  board.Activate(spell).Choose(xyz).Choose(weak).Resolve();
  EXPECT_TRUE(another.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(weak.GetOverlayTarget(), xyz);
  EXPECT_EQ(other_xyz.GetOverlayCount(), 0);
  // Both Xyz monsters and the opposing monster with 100 attack are still there, so valid targets
  // remain and something else must refuse the copy.
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(EquippingSpells, TheMaterialMustStillBeTheOpponentsAndTheXyzMine) {
  for (bool material_moved : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kAttach);
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Card weak = board.Place(opponent, LOCATION_MZONE);
    board.Activate(spell)
        .Meanwhile(
            [&] { Duel::GetControl(material_moved ? weak : xyz, material_moved ? me : opponent); })
        .Resolve();
    EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
  }
}

TEST(EquippingSpells, AHandMonsterOfNoHigherLevelComesAndTakesTheGraveyardMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kRevive);
  Card copy = board.Place(me, LOCATION_SZONE, kRevive);
  board.Place(me, LOCATION_GRAVE, {.level = 5});
  Card higher = board.Place(me, LOCATION_HAND, {.level = 4});
  // The Level 4 monster in the hand is not above Level 5, so the refusal shows that a Level 5
  // monster in the Graveyard is itself no valid target.
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  // The odd attack exposes the rounding: half of 1601 is 800.5, which gives 801 here and would
  // give 800 if rounded down. The code 701 is looked for again in the lock's label.
  Card grave = board.Place(me, LOCATION_GRAVE, {.code = 701, .level = 3, .attack = 1601});
  Card lower = board.Place(me, LOCATION_HAND, {.level = 2});
  // With the Level 3 monster targeted, only the Level 2 monster may be offered from the hand; the
  // Level 4 one is too high.
  board.Activate(spell).Choose(grave).Offering({lower}).Choose(lower).Resolve();
  EXPECT_TRUE(higher.IsLocation(LOCATION_HAND));
  EXPECT_EQ(grave.GetEquipTarget(), lower);
  EXPECT_EQ(lower.GetAttack(), 1000 + 801);  // half, rounded up
  board.Place(me, LOCATION_GRAVE, {.level = 3});
  EXPECT_FALSE(board.CanActivate(copy));  // with the higher Level in hand, there would be one
  Effect lock = Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_ACTIVATE);
  // ASSERT ends the test here if there is no lock, so the label below is not read from an empty
  // Effect.
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock.GetLabel(), 701);
}

TEST(EquippingSpells, AGraveyardTargetGoneLeavesTheSummonedMonsterAlone) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kRevive);
  Card grave = board.Place(me, LOCATION_GRAVE, {.level = 3});
  Card monster = board.Place(me, LOCATION_HAND, {.level = 3});
  // Losing the Graveyard target cancels the equip and the activation lock, but not the Special
  // Summon from the hand.
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(grave, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_ACTIVATE));
}

TEST(EquippingSpells, AUnionIsEquippedToAnotherAndSummonedBackInAttackPosition) {
  Board board({.deck = 8});
  Card first = board.Place(me, LOCATION_SZONE, kUnionChoice);
  Card second = board.Place(me, LOCATION_SZONE, kUnionChoice);
  Card unit = MachineUnion(board, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(first));  // no monster to equip it to
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  board.Activate(first).Resolve();
  EXPECT_EQ(unit.GetEquipTarget(), machine);
  EXPECT_TRUE(unit.IsHasEffect(EFFECT_UNION_STATUS));
  // The Union now sits in the Spell and Trap Zone and the Machine is no Union, so nothing on the
  // field can be equipped and the card summons without asking.
  board.Activate(second).Resolve();  // no count limit; the only choice left is the summon
  EXPECT_TRUE(unit.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(unit.GetPosition(), POS_FACEUP_ATTACK);
}

TEST(EquippingSpells, AUnionWithNothingLeftToEquipGoesToTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kUnionChoice);
  Card unit = MachineUnion(board, LOCATION_MZONE);
  Card machine = board.Place(me, LOCATION_MZONE, kMachine);
  board.Activate(spell).Meanwhile([&] { Duel::SendtoHand(machine, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(unit.IsLocation(LOCATION_GRAVE));
  // The Union is sent away by the rules of the game, not by the card's effect, and the reason flag
  // has to show that.
  EXPECT_TRUE(unit.IsReason(REASON_RULE));
}

TEST(EquippingSpells, TheCardAttachesItselfToAnyonesXyz) {
  for (bool turned : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSelf);
    EXPECT_FALSE(board.CanActivate(trap));
    Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
    // An Xyz of my own next to the opponent's shows that the choice covers both sides of the
    // field.
    board.Place(me, LOCATION_MZONE, kXyz);
    board.Activate(trap)
        .Choose(xyz)
        .Meanwhile([&] {
          if (turned) Duel::ChangePosition(xyz, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    // If the target stays face-up, the trap becomes its material. If it was turned face-down, the
    // trap goes to the Graveyard like a used card.
    EXPECT_EQ(trap.GetOverlayTarget() == xyz, !turned);
    EXPECT_EQ(trap.IsLocation(LOCATION_GRAVE), turned);
  }
}

TEST(EquippingSpells, TwoNamesakesBindTheMonsterWhileBothStay) {
  Board board({.deck = 8});
  Card spell = board.Place(me, LOCATION_SZONE, kPair);
  Card copy = board.Place(me, LOCATION_SZONE, kPair);
  Card monster = board.Place(me, LOCATION_MZONE, kNamed);
  Card grave = board.Place(me, LOCATION_GRAVE, kNamed);
  // One namesake in the Graveyard is not enough; the card needs two besides the monster on the
  // field.
  EXPECT_FALSE(board.CanActivate(spell));
  Card held = board.Place(me, LOCATION_HAND, kNamed);
  board.Place(me, LOCATION_DECK, kNamed);
  board.Fill(me, LOCATION_DECK, 2, kNamed);
  // The two namesakes are picked in a single prompt and may come from different places, here the
  // Graveyard and the hand.
  board.Activate(spell).Choose({grave, held}).Resolve();
  EXPECT_EQ(grave.GetEquipTarget(), monster);
  EXPECT_EQ(held.GetEquipTarget(), monster);
  EXPECT_TRUE(monster.IsHasEffect(EFFECT_CANNOT_ATTACK));
  EXPECT_TRUE(monster.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE));
  // Three namesakes are still in the Deck, so the copy is not refused for lack of them.
  EXPECT_FALSE(board.CanActivate(copy));
  // The lock refuses a default monster but lets a Zombie through, the race of the monster that was
  // equipped.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE})));
  // Losing one of the two equipped cards must lift both effects, even though the other was not
  // touched.
  Duel::Destroy(held, REASON_EFFECT);
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_CANNOT_ATTACK));
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE));
}

TEST(EquippingSpells, WithOneNamesakeLeftNothingIsEquippedButTheLockStands) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kPair);
  Card monster = board.Place(me, LOCATION_MZONE, kNamed);
  Group namesakes = board.Fill(me, LOCATION_DECK, 2, kNamed);
  board.Activate(spell)
      .Meanwhile([&] {
        // The namesake has to end up banished. In the hand or the Graveyard it would still count,
        // as the previous test shows, and two would remain available.
        Duel::SendtoHand(namesakes[0], REASON_EFFECT);
        Duel::SendtoGrave(namesakes[0], REASON_EFFECT);
        Duel::Remove(namesakes[0], POS_FACEUP, REASON_EFFECT);
      })
      .Resolve();
  // The pair is equipped together or not at all: the namesake still in the Deck must not be
  // equipped alone.
  EXPECT_TRUE(monster.GetEquipGroup().empty());
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(EquippingSpells, WithNoZoneLeftAtResolutionNothingIsPlaced) {
  constexpr Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kUnionSpell);
    board.Place(me, LOCATION_MZONE, kMachine);
    Card unit = MachineUnion(board, LOCATION_DECK);
    MachineUnion(board, LOCATION_DECK);  // so that a choice would have to be asked
    // The Set card and 3 fillers leave one of the 5 zones free, enough to activate. Meanwhile then
    // fills that last zone before the effect resolves.
    board.Fill(me, LOCATION_SZONE, 3, kSpell);
    board.Activate(spell).Meanwhile([&] { board.Place(me, LOCATION_SZONE, kSpell); }).Resolve();
    EXPECT_TRUE(unit.IsLocation(LOCATION_DECK));
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kRevive);
    board.Place(me, LOCATION_GRAVE, {.level = 3});
    Card monster = board.Place(me, LOCATION_HAND, {.level = 3});
    board.Fill(me, LOCATION_SZONE, 3, kSpell);
    board.Activate(spell).Meanwhile([&] { board.Place(me, LOCATION_SZONE, kSpell); }).Resolve();
    // Without a zone for the equip the monster is not even summoned, unlike when the Graveyard
    // target has gone.
    EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kUnionChoice);
    Card unit = MachineUnion(board, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE, kMachine);
    board.Fill(me, LOCATION_SZONE, 3, kSpell);
    board.Activate(spell).Meanwhile([&] { board.Place(me, LOCATION_SZONE, kSpell); }).Resolve();
    // This Union was already on the field, so it does not stay where it was as in the cases above
    // but goes to the Graveyard.
    EXPECT_TRUE(unit.IsLocation(LOCATION_GRAVE));
  }
}

TEST(EquippingSpells, TheHandMonsterNeedsAZoneOfMyOwn) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kRevive);
  board.Place(me, LOCATION_GRAVE, {.level = 3});
  board.Place(me, LOCATION_HAND, {.level = 3});
  // All five Monster Zones are taken, so the monster from the hand has nowhere to go, although the
  // Spell and Trap Zones have room.
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(spell));
}

// The Union equip, the Union choice and the attachment can be activated Set in the opponent's
// turn and in my Battle Phase.
TEST(EquippingSpells, TheQuickSpellsWorkInTheOpponentsTurnAndTheBattlePhase) {
  struct Case {
    Passcode code;
    std::function<void(Board&)> setup;
  };
  for (const Case& c : {Case{kUnionSpell,
                             [](Board& b) {
                               b.Place(me, LOCATION_MZONE, kMachine);
                               MachineUnion(b, LOCATION_DECK);
                             }},
                        {kUnionChoice,
                         [](Board& b) {
                           b.Place(me, LOCATION_MZONE, kMachine);
                           MachineUnion(b, LOCATION_MZONE);
                         }},
                        {kAttach, [](Board& b) {
                           b.Place(me, LOCATION_MZONE, kXyz);
                           b.Place(opponent, LOCATION_MZONE);
                         }}}) {
    for (bool theirs : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.code << (theirs ? " in their turn" : " in battle"));
      Board board({.turn_player = theirs ? opponent : me});
      c.setup(board);
      Card spell = board.Place(me, LOCATION_SZONE, c.code);
      // Only my own turn is moved on to the Battle Phase; the opponent's turn is checked in the
      // phase in which the board starts.
      if (!theirs) board.ToBattlePhase().Resolve();
      EXPECT_TRUE(board.CanActivate(spell));
    }
  }
}

// The activation names its hint once, as the one mask read in both turns.
TEST(EquippingSpells, TheAttachGivesItsHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kAttach), EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
                    TIMINGS_CHECK_MONSTER | TIMING_BATTLE_START,
                    TIMINGS_CHECK_MONSTER | TIMING_BATTLE_START);
}

}  // namespace
