/*
 * Checks monsters that return from the Graveyard, together with the searches, costs and summoning
 * locks that go with them. Each scenario gets its own Board: cards are placed, a Play is started
 * and scripted with the expected offers and answers, and Resolve runs it before locations, Levels
 * or life points are read. Refusals are shown either by CanActivate, for effects the player
 * starts, or by NeverOffering, for triggers. To prove a once-per-turn limit, a test usually leaves
 * a second copy with a valid target or payment, so that the spent use is what remains to explain
 * the refusal. ExpectRevival holds the steps shared by the triggers whose revived card is banished
 * on leaving.
 */
#include "board.h"

namespace {

constexpr Passcode kLevelTaker = 11747708;
constexpr Passcode kLoneDiver = 11845050;
constexpr Passcode kDiversPrey = 47840168;
constexpr Passcode kAvenger = 12061457;
constexpr Passcode kGardenKeeper = 12469386;
constexpr Passcode kBorrowedName = 18760514;
constexpr Passcode kBorrowed = 33420078;
constexpr Passcode kSwarmCaller = 21036656;
constexpr Passcode kThornWall = 23558733;
constexpr Passcode kTunerFriend = 23571046;
constexpr Passcode kHeavyPrice = 25607552;
constexpr Passcode kCircuitRunner = 29374928;
// Passed to Affect rather than placed as a card: the tests need the state it creates, in which
// cards leaving the field are banished.
constexpr Passcode kBanishFromFieldInstead = 69832741;

// The play offers the card's revival, which is taken, or never offers it. A revived card is
// banished when it leaves the field.
void ExpectRevival(Board& board, Play play, Card c, bool offered) {
  // The card must already lie in the Graveyard under my control. Cards whose revival carries no
  // banishment, such as the garden keeper, cannot use this helper, because its last check would
  // fail for them.
  if (!offered) {
    play.NeverOffering(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    return;
  }
  // By(me) hands the answer to me, since some of the plays passed in are destructions carried out
  // by the opponent.
  play.By(me).Trigger(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
}

// ---- Banishing a Plant to take its Level

TEST(GraveyardRevivers, TheLevelTakerAddsTheBanishedPlantsLevelOncePerDuel) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kLevelTaker);
  Card other = board.Place(me, LOCATION_GRAVE, kLevelTaker);
  Card plant = board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 4});
  board.Activate(c).Choose(plant).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && plant.IsLocation(LOCATION_REMOVED));
  // The banished Plant's Level 4 is added to the card's own Level 1, giving 5.
  EXPECT_EQ(c.GetLevel(), 5);
  // A second Plant stays available as payment, so the other copy is refused because of the limit
  // and not for want of a cost.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 3});
  EXPECT_FALSE(board.CanActivate(other));
  // Two turn ends lead back to my own turn. A limit that renewed each turn would have been lifted
  // by then.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(other));
}

TEST(GraveyardRevivers, TheLevelTakerBanishesOnlyAPlantWithALevelFromWhereItMay) {
  struct Case {
    const char* what;
    Plain plant;
    Location from;
    bool zones_full;
    bool banished_from_field;
    bool offered;
  };
  // An Xyz Monster has no Level to take, which is why the Plant Xyz is refused. The rows on the
  // field show that a Plant there can be used when it would be banished on leaving, and the last
  // row shows that one in the Graveyard frees no zone.
  const Case cases[] = {
      {"a Plant in the Graveyard", {.race = RACE_PLANT}, LOCATION_GRAVE, false, false, true},
      {"a Plant Xyz", {.type = TYPE_XYZ, .race = RACE_PLANT}, LOCATION_GRAVE, false, false, false},
      {"a Fiend", {.race = RACE_FIEND}, LOCATION_GRAVE, false, false, false},
      {"a Plant on the field", {.race = RACE_PLANT}, LOCATION_MZONE, false, false, false},
      {"a Plant on the field while the field goes to banishment",
       {.race = RACE_PLANT},
       LOCATION_MZONE,
       true,
       true,
       true},
      {"a Plant in the Graveyard with no zone free",
       {.race = RACE_PLANT},
       LOCATION_GRAVE,
       true,
       false,
       false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kLevelTaker);
    Card plant = board.Place(me, one.from, one.plant);
    // A player has five Main Monster Zones. A Plant on the field already fills one, so four more
    // cards fill the rest; a Plant in the Graveyard needs five.
    if (one.zones_full) board.Fill(me, LOCATION_MZONE, one.from == LOCATION_MZONE ? 4 : 5);
    if (one.banished_from_field) board.Affect(me, kBanishFromFieldInstead);
    EXPECT_EQ(board.CanActivate(c), one.offered);
    // Resolved just for the Plant on the field, where the card has to take the zone that its own
    // payment vacated. The default Plant has Level 4, so the result is 1 + 4 = 5.
    if (one.offered && one.from == LOCATION_MZONE) {
      board.Activate(c).Choose(plant).Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(c.GetLevel(), 5);
    }
  }
}

TEST(GraveyardRevivers, TheLevelTakerThatLeftTheGraveyardStays) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kLevelTaker);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT});
  // The card goes to the top of the Deck after its cost is paid and before the link resolves. The
  // revival does not follow it there.
  board.Activate(c).Meanwhile([c] { Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_DECK));
}

// ---- The lone diver

TEST(GraveyardRevivers, TheLoneDiverSearchesItsPreyWhenNormalSummoned) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kLoneDiver);
    Card prey = board.Place(me, LOCATION_DECK, kDiversPrey);
    // A WATER monster that is not the named prey. It gives a search by attribute something wrong
    // to find.
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER});
    if (accepted) {
      board.Summon(c).Trigger(c).Resolve();
    } else {
      board.Summon(c).Decline(c).Resolve();
    }
    EXPECT_EQ(prey.IsLocation(LOCATION_HAND), accepted);
    EXPECT_EQ(board.WasShown(prey, opponent), accepted);
  }
}

TEST(GraveyardRevivers, TheLoneDiverSearchesOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kLoneDiver);
  Card second = board.Place(me, LOCATION_HAND, kLoneDiver);
  // Two copies of the prey, so that one is left in the Deck for the second diver and its missing
  // offer cannot be put down to an empty search.
  Card prey = board.Place(me, LOCATION_DECK, kDiversPrey);
  Card left = board.Place(me, LOCATION_DECK, kDiversPrey);
  board.Summon(first).Trigger(first).Choose(prey).Resolve();
  // The summon is made from inside an effect because the turn's Normal Summon was already used by
  // the first diver. It is still a Normal Summon, so the turn limit is what silences the trigger.
  board.Do(me, [second](const Call&) { Duel::Summon(me, second); }).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && left.IsLocation(LOCATION_DECK));
}

TEST(GraveyardRevivers, TheLoneDiverRevivesOnAnEmptyFieldOncePerTurnAndIsBanishedOnLeaving) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kLoneDiver);
  Card second = board.Place(me, LOCATION_GRAVE, kLoneDiver);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // My own monster blocks the activation. Once it is destroyed the activation succeeds while the
  // opponent's monster is still there, so just my side of the field has to be empty.
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(c));
  board.Destroy(me, mine).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  // My field is empty again at this point, so the second copy is refused because its name was used
  // this turn. Two turn ends later it may be activated.
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(GraveyardRevivers, AnXyzMadeWithTheLoneDiverAndOnlyWaterSurvivesBattle) {
  for (Attribute partner : {ATTRIBUTE_WATER, ATTRIBUTE_FIRE}) {
    SCOPED_TRACE(partner);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kLoneDiver);
    // Both materials need Level 3 to fit the procedure below, so the partner's attribute is the
    // one thing that differs between the two rounds.
    Card other = board.Place(me, LOCATION_MZONE, {.attribute = partner, .level = 3});
    Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 3, .attack = 500});
    // The plain Xyz Monster gets its summoning procedure here: two Level 3 materials. Without it
    // there would be no way to make the summon from the Extra Deck.
    Xyz::AddProcedure(xyz, {.level = 3, .count = 2});
    board.SpecialSummon(xyz).Choose({c, other}).Resolve();
    ASSERT_TRUE(xyz.IsLocation(LOCATION_MZONE));
    Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (partner == ATTRIBUTE_WATER) {
      EXPECT_EQ(xyz.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE).GetDescription(),
                aux::SystemString(3000));
    }
    // The Xyz Monster attacks with 500 ATK into 2000 and would lose, so whether it stays on the
    // field depends on the protection alone.
    board.Attack(xyz, strong).Resolve();
    EXPECT_EQ(xyz.IsOnField(), partner == ATTRIBUTE_WATER);
  }
}

TEST(GraveyardRevivers, TheLoneDiverProtectsOneXyzATurn) {
  Board board;
  Card xyz = Card();
  // Each round uses a new diver, since the earlier one has become material. After the loop xyz
  // refers to the second monster made; the first already received the turn's protection, so this
  // one falls in battle.
  for (int made = 0; made < 2; ++made) {
    Card c = board.Place(me, LOCATION_MZONE, kLoneDiver);
    Card other = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER, .level = 3});
    xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 3, .attack = 500});
    Xyz::AddProcedure(xyz, {.level = 3, .count = 2});
    board.SpecialSummon(xyz).Choose({c, other}).Resolve();
  }
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(xyz, strong).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
}

// ---- Answering a destruction in the Monster Zone

TEST(GraveyardRevivers, TheAvengerAnswersAMonsterDestroyedFromTheMonsterZone) {
  struct Case {
    const char* what;
    Player owner;
    Plain card;
    bool destroyed;
    bool offered;
  };
  // The destroyed card may belong to either player, but it has to be a monster and has to be
  // destroyed: sending it to the Graveyard is not enough.
  const Case cases[] = {
      {"an opponent's monster destroyed", opponent, {}, true, true},
      {"my monster destroyed", me, {}, true, true},
      {"a monster sent without destruction", opponent, {}, false, false},
      {"a Spell destroyed", opponent, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, true, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kAvenger);
    // The Spell row has to go face-up into the Spell & Trap Zone, so the zone and the position are
    // both derived from the card's type.
    Card gone =
        board.Place(one.owner, one.card.type & TYPE_SPELL ? LOCATION_SZONE : LOCATION_MZONE,
                    one.card, {.position = one.card.type & TYPE_SPELL ? POS_FACEUP : POS_NONE});
    Group cards = Group::FromCards({gone});
    Play play = one.destroyed ? board.Destroy(me, cards) : board.SendToGrave(me, gone);
    ExpectRevival(board, play, c, one.offered);
  }
}

TEST(GraveyardRevivers, TheAvengerAnswersNotItsOwnDestructionAndOnceAPerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kAvenger);
  Card second = board.Place(me, LOCATION_GRAVE, kAvenger);
  // Both copies are in the Graveyard once this destruction is done. The second one answers it,
  // since the first was the monster destroyed.
  board.Destroy(opponent, c).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && c.IsLocation(LOCATION_GRAVE));
  Card monster = board.Place(me, LOCATION_MZONE);
  // The first copy now sees another monster destroyed, which it could answer, but the second has
  // used the name's revival for this turn.
  board.Destroy(me, monster).NeverOffering(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

// Used by the opponent, the revival is declared for that player, from the Graveyard.
TEST(GraveyardRevivers, TheAvengersRevivalIsDeclaredForItsPlayerFromTheGraveyard) {
  Board board({.turn_player = opponent});
  Card c = board.Place(opponent, LOCATION_GRAVE, kAvenger);
  Card gone = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, gone)
      .Trigger(c)
      .Inspect([c] {
        ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, c, opponent);
        // The declaration also has to name the Graveyard as the place the card comes from, which
        // the check above does not cover.
        EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON)->places(), LOCATION_GRAVE);
      })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsControler(opponent));
}

TEST(GraveyardRevivers, TheAvengerRevivedFromTheGraveyardDestroysAnOpponentsMonster) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kAvenger);
  Card target = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card gone = board.Place(opponent, LOCATION_MZONE);
  // The two triggers are different effects of the same card: the first revives it after the
  // destruction, the second answers its own arrival and destroys the chosen monster. The target
  // being face-down does not protect it.
  board.Destroy(me, gone).Trigger(c).Trigger(c).Choose(target).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && target.IsLocation(LOCATION_GRAVE));
  Card other = board.Place(me, LOCATION_HAND, kAvenger);
  board.SummonByEffect(other).NeverOffering(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(GraveyardRevivers, TheAvengerRevivedAmidAnEffectStillDestroys) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kAvenger);
  Card target = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(me, LOCATION_HAND);
  // The effect summons the card and then moves another one to the Graveyard, so the summon is not
  // the last thing to happen. The trigger must still be offered.
  board.SummonAmidEffect(c, after).Trigger(c).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE) && after.IsLocation(LOCATION_GRAVE));
}

TEST(GraveyardRevivers, TheAvengerDestroysOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kAvenger);
  Card second = board.Place(me, LOCATION_GRAVE, kAvenger);
  Card target = board.Place(opponent, LOCATION_MZONE);
  Card left = board.Place(opponent, LOCATION_MZONE);
  // Destroying the target is itself an event that the second copy can answer from the Graveyard.
  // That revival is declined so that the copy is still there for the next summon.
  board.SummonByEffect(first).Trigger(first).Choose(target).Decline(second).Resolve();
  // The second copy does arrive from the Graveyard and a target is still on the field, so only the
  // spent use can withhold its trigger.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE) && left.IsOnField());
}

TEST(GraveyardRevivers, TheAvengersDestructionMissesATargetThatLeft) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kAvenger);
  Card target = board.Place(opponent, LOCATION_MZONE);
  // The chosen monster returns to the hand while the link waits, and the destruction does not
  // follow it there.
  board.SummonByEffect(c, {})
      .Trigger(c)
      .Meanwhile([target] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_HAND));
}

// ---- Answering a big Plant's destruction

TEST(GraveyardRevivers, TheGardenKeeperAnswersAFaceupBigPlantOfItsPlayer) {
  struct Case {
    const char* what;
    Player owner;
    Plain plant;
    Position position;
    bool offered;
  };
  // The Plant must be face-up, mine and at least Level 5, with Level 4 as the nearest miss. The
  // row without a Race stands for a Warrior, the default.
  const Case cases[] = {
      {"a Level 5 Plant", me, {.race = RACE_PLANT, .level = 5}, POS_FACEUP_ATTACK, true},
      {"a Level 4 Plant", me, {.race = RACE_PLANT, .level = 4}, POS_FACEUP_ATTACK, false},
      {"a Level 5 Warrior", me, {.level = 5}, POS_FACEUP_ATTACK, false},
      {"a face-down Plant", me, {.race = RACE_PLANT, .level = 5}, POS_FACEDOWN_DEFENSE, false},
      {"an opponent's Plant", opponent, {.race = RACE_PLANT, .level = 5}, POS_FACEUP_ATTACK, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kGardenKeeper);
    Card plant = board.Place(one.owner, LOCATION_MZONE, one.plant, {.position = one.position});
    // A monster that does not qualify is destroyed in the same event, so the trigger has to pick
    // the Plant out of a mixed group.
    Card other = board.Place(me, LOCATION_MZONE);
    Play play = board.Destroy(opponent, Group::FromCards({plant, other}));
    if (one.offered) {
      play.Trigger(c).Resolve();
    } else {
      play.NeverOffering(c).Resolve();
    }
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), one.offered);
  }
}

TEST(GraveyardRevivers, TheGardenKeeperHasNoCountLimit) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kGardenKeeper);
  Card second = board.Place(me, LOCATION_GRAVE, kGardenKeeper);
  Card plant = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .level = 6});
  board.Destroy(opponent, plant).Trigger(first).Decline(second).Resolve();
  Card another = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .level = 6});
  // The first copy already revived this turn, yet the second is still offered its trigger for the
  // next Plant, so neither the card nor its name is limited.
  board.Destroy(opponent, another).Trigger(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  // This revival attaches no banishment for when the card leaves the field, unlike those checked
  // through ExpectRevival.
  EXPECT_FALSE(first.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT));
}

// ---- Lowering a Level to come back

TEST(GraveyardRevivers, TheBorrowedNameLowersALevelRevivesAndAllowsOnlyZombies) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kBorrowedName);
  // The card bears the borrowed name while in the Graveyard, and the check after the revival shows
  // that it keeps it on the field.
  EXPECT_TRUE(c.IsCode(kBorrowed));
  Card big = board.Place(me, LOCATION_MZONE, {.level = 6});
  Card warrior = board.Place(me, LOCATION_HAND);
  Card zombie = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  board.Activate(c).Resolve();
  // The revival takes 2 from the Level of the monster: 6 becomes 4.
  EXPECT_EQ(big.GetLevel(), 4);
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsControler(me) && c.IsCode(kBorrowed));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, zombie));
  EXPECT_FALSE(c.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT));
  Card second = board.Place(me, LOCATION_GRAVE, kBorrowedName);
  board.Place(me, LOCATION_MZONE, {.level = 7});
  // A face-up Level 7 monster is available as a target, so it is the first activation this turn
  // that rules out the second copy.
  EXPECT_FALSE(board.CanActivate(second));
  // The summoning lock lasts as long as the revived card stays on the field: once it is destroyed
  // the Warrior may be summoned again.
  board.Destroy(opponent, c).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, warrior));
}

TEST(GraveyardRevivers, TheBorrowedNameNeedsAFaceupLevelSixOfItsPlayer) {
  // The first row spells out std::tuple because the braced rows take no part in deducing the
  // element type; it fixes the type for all of them.
  for (auto [what, player, level, position, offered] :
       {std::tuple("Level 6", me, 6, POS_FACEUP_ATTACK, true),
        {"Level 5", me, 5, POS_FACEUP_ATTACK, false},
        {"face-down", me, 6, POS_FACEDOWN_DEFENSE, false},
        {"the opponent's", opponent, 6, POS_FACEUP_ATTACK, false}}) {
    SCOPED_TRACE(what);
    Board board;
    // The card starts in the hand so that the name can be checked there before it moves: the
    // borrowed name does not apply in the hand.
    Card c = board.Place(me, LOCATION_HAND, kBorrowedName);
    EXPECT_FALSE(c.IsCode(kBorrowed));
    board.SendToGrave(me, c).Resolve();
    board.Place(player, LOCATION_MZONE, {.level = level}, {.position = position});
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(GraveyardRevivers, TheBorrowedNameStopsAtATargetTurnedFacedownOrWithoutRoom) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kBorrowedName);
    Card big = board.Place(me, LOCATION_MZONE, {.level = 6});
    // The target is turned face-down while the link waits. Its Level is left at 6 and the card is
    // not revived, so the two steps fail together.
    board.Activate(c)
        .Meanwhile([big] { Duel::ChangePosition(big, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(big.GetLevel(), 6);
  }
  {
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kBorrowedName);
    Card big = board.Place(me, LOCATION_MZONE, {.level = 6});
    // The Level falls from 6 to 2 before the link resolves. It is not lowered any further, and
    // without that reduction there is no revival.
    board.Activate(c).Meanwhile([big] { step::Give(big, big, EFFECT_UPDATE_LEVEL, -4); }).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(big.GetLevel(), 2);
  }
  {
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kBorrowedName);
    Card big = board.Place(me, LOCATION_MZONE, {.level = 6});
    // Three fillers and the target occupy four zones, and the monster summoned while the link
    // waits takes the fifth. The Level still drops from 6 to 4, but the card has no room to
    // return.
    board.Fill(me, LOCATION_MZONE, 3);
    Card last = board.Place(me, LOCATION_HAND);
    board.Activate(c).Meanwhile([last] { Duel::SpecialSummon(last, me); }).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(big.GetLevel(), 4);
    // With the card still in the Graveyard no lock applies, so a Warrior may be Special Summoned.
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  }
}

// ---- Searching on summon, and answering a Synchro Summon

TEST(GraveyardRevivers, TheSwarmCallerDiscardsToSearchAPlantOrInsectTunerOfAnotherName) {
  struct Case {
    const char* what;
    Plain card;
    bool found;
  };
  // The searched card must be a Tuner and also a Plant or an Insect; each of the two middle rows
  // misses one of these. The last row tests the exclusion of the card's own name.
  const Case cases[] = {
      {"an Insect Tuner", {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_INSECT}, true},
      {"a Plant Tuner", {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PLANT}, true},
      {"an Insect that is no Tuner", {.type = TYPE_EFFECT, .race = RACE_INSECT}, false},
      {"a Fish Tuner", {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_FISH}, false},
      {"a copy of itself", {.code = kSwarmCaller}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kSwarmCaller);
    Card discarded = board.Place(me, LOCATION_HAND);
    // A code in the row means that the real card is placed instead of a plain one, because its
    // name and its properties must come from the card itself.
    Card found = one.card.code ? board.Place(me, LOCATION_DECK, kSwarmCaller)
                               : board.Place(me, LOCATION_DECK, one.card);
    if (one.found) {
      // No choice is scripted, since the hand holds one card to discard and the Deck one card to
      // find.
      board.Summon(c).Trigger(c).Resolve();
      EXPECT_TRUE(found.IsLocation(LOCATION_HAND) && discarded.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(discarded.IsReason(REASON_DISCARD));
    } else {
      board.Summon(c).NeverOffering(c).Resolve();
    }
  }
}

TEST(GraveyardRevivers, TheSwarmCallerSearchesOnlyWithACardToDiscardAndOncePerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kSwarmCaller);
  // The second copy is the one card left in the hand after the summon, so it is what gets
  // discarded for the search.
  Card second = board.Place(me, LOCATION_HAND, kSwarmCaller);
  Card tuner =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PLANT});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PLANT});
  board.Summon(c).Trigger(c).Choose(tuner).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  Card other = board.Place(me, LOCATION_HAND, kSwarmCaller);
  // With a card to discard and the other Tuner still in the Deck, everything the search needs is
  // there except an unused name.
  board.Place(me, LOCATION_HAND);
  board.SummonByEffect(other).NeverOffering(other).Resolve();
  // A separate duel for the missing cost: once this copy is summoned the hand is empty, and the
  // Tuner in the Deck is not enough for the search to be offered.
  Board lonely;
  Card alone = lonely.Place(me, LOCATION_HAND, kSwarmCaller);
  lonely.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PLANT});
  lonely.Summon(alone).NeverOffering(alone).Resolve();
}

TEST(GraveyardRevivers, TheSwarmCallerRevivesWhenAPlantOrInsectSynchroArrives) {
  struct Case {
    const char* what;
    Player summoner;
    Plain monster;
    bool offered;
  };
  const Case cases[] = {
      {"my Insect Synchro", me, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_INSECT}, true},
      {"the opponent's Plant Synchro",
       opponent,
       {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PLANT},
       true},
      {"a Warrior Synchro", me, {.type = TYPE_EFFECT | TYPE_SYNCHRO}, false},
      {"a Plant that is no Synchro", me, {.type = TYPE_EFFECT, .race = RACE_PLANT}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kSwarmCaller);
    // Synchro Monsters start in the Extra Deck and the other monster in the hand, the places from
    // which the effect then summons them.
    Location from = one.monster.type & TYPE_SYNCHRO ? LOCATION_EXTRA : LOCATION_HAND;
    Card monster = board.Place(one.summoner, from, one.monster);
    // The Synchro Monster is summoned by an effect, without materials, so the trigger does not
    // depend on a proper Synchro Summon.
    Play play = board.SummonByEffect(monster);
    ExpectRevival(board, play, c, one.offered);
  }
}

TEST(GraveyardRevivers, TheSwarmCallersTriggersWaitForTheEndOfTheirEvent) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kSwarmCaller);
  Card gone = board.Place(me, LOCATION_GRAVE, kSwarmCaller);
  board.Place(me, LOCATION_HAND);
  Card tuner =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PLANT});
  Card synchro =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PLANT});
  // Both summons are followed by a break and a gain of life points, so neither is the last event
  // when the effect ends. The two optional triggers must still come: the search for the copy
  // summoned and the revival for the one in the Graveyard.
  board
      .Do(me,
          [c, synchro](const Call&) {
            Duel::SpecialSummon(c, me);
            Duel::SpecialSummon(synchro, me);
            Duel::BreakEffect();
            Duel::Recover(me, 100, REASON_EFFECT);
          })
      .Trigger(c)
      .Trigger(gone)
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND) && gone.IsLocation(LOCATION_MZONE));
}

TEST(GraveyardRevivers, TheSwarmCallerAnswersNoSynchroSummonThatItWasMaterialFor) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kSwarmCaller);
  // Level 2 here plus the caller's own Level 2 make the Level 4 of the Synchro Monster. The caller
  // supplies the Tuner, as this monster has no Tuner type.
  Card other = board.Place(me, LOCATION_MZONE, {.level = 2});
  Card synchro = board.Place(me, LOCATION_EXTRA,
                             {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PLANT, .level = 4});
  Synchro::AddProcedure(synchro);
  // The caller reaches the Graveyard as material for this very summon, so it was not lying there
  // beforehand to answer the arrival.
  board.SpecialSummon(synchro).Choose({c, other}).NeverOffering(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && synchro.IsLocation(LOCATION_MZONE));
}

TEST(GraveyardRevivers, TheSwarmCallerRevivesOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kSwarmCaller);
  Card second = board.Place(me, LOCATION_GRAVE, kSwarmCaller);
  Plain synchro = {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PLANT};
  board.SummonByEffect(board.Place(me, LOCATION_EXTRA, synchro)).Trigger(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // The second copy is still in the Graveyard and another Plant Synchro arrives, so the refusal
  // comes from the name's use by the first.
  board.SummonByEffect(board.Place(me, LOCATION_EXTRA, synchro)).NeverOffering(second).Resolve();
}

// ---- The thorn wall

TEST(GraveyardRevivers, TheThornWallDestroysItselfAfterAttackingAndBurnsWhenDestroyedOnTheField) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kThornWall);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 500}, {.position = POS_FACEUP_DEFENSE});
  // The attack destroys the 500 DEF wall, and the attacker then destroys itself. That second
  // destruction happens on the field and costs the opponent 800: 8000 becomes 7200.
  board.Attack(c, wall).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && wall.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(GraveyardRevivers, TheThornWallBurnsOnlyForADestructionOnTheField) {
  for (auto [what, destroyed, damage] : {std::tuple("destroyed", true, 800), {"sent", false, 0}}) {
    SCOPED_TRACE(what);
    // The turn belongs to the opponent, so the damage has to follow the card's controller and not
    // the turn player.
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_MZONE, kThornWall);
    if (destroyed) {
      board.Destroy(opponent, c).Resolve();
    } else {
      board.SendToGrave(opponent, c).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(GraveyardRevivers, TheThornWallComesBackOnlyByItsOwnEffectInYourEndPhase) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kThornWall);
  Card plant = board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT});
  board.Place(me, LOCATION_GRAVE);
  // A revival by some other effect fails. Ending the turn afterwards shows that the card's own
  // effect can still bring it back.
  board.SummonByEffect(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Trigger(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && c.IsPosition(POS_FACEUP_DEFENSE));
  // The Plant is banished as payment; the other monster in the Graveyard is there as a card that
  // does not qualify.
  EXPECT_TRUE(plant.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(c.IsHasEffect(EFFECT_LEAVE_FIELD_REDIRECT));
}

TEST(GraveyardRevivers, TheThornWallComesBackOnceInAnEndPhase) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kThornWall);
  // Two Plants, so that a second revival would still have something to banish after the first.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT});
  Action destroy = {.operation = [c](const Call&) { Duel::Destroy(c, REASON_EFFECT); }};
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, destroy);
  board.EndTurn()
      .Trigger(c)
      .ChooseAny()
      .By(opponent)
      .RespondWhen([c] { return c.IsOnField(); }, trap)
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
}

TEST(GraveyardRevivers, TheThornWallWaitsForItsOwnEndPhaseAndAnotherPlant) {
  {
    // A Plant is ready to be banished here, so the trigger is missing because the End Phase is the
    // opponent's.
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_GRAVE, kThornWall);
    board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT});
    board.EndTurn().NeverOffering(c).Resolve();
  }
  {
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kThornWall);
    board.Place(me, LOCATION_GRAVE);
    // The one Plant is on the field, where it cannot normally serve as payment, and the monster in
    // the Graveyard is no Plant.
    board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT}, {.position = POS_FACEUP_DEFENSE});
    board.EndTurn().NeverOffering(c).Resolve();
  }
}

// With no zone free, only a Plant that leaves a Main Monster Zone makes room for the revival: one
// in the Graveyard does not, wherever it lies there.
TEST(GraveyardRevivers, TheThornWallWithNoZoneFreeBanishesOnlyAPlantFromAMainMonsterZone) {
  for (bool from_field : {false, true}) {
    SCOPED_TRACE(from_field ? "a Plant on the field" : "a Plant in the Graveyard");
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kThornWall);
    Card plant =
        board.Place(me, from_field ? LOCATION_MZONE : LOCATION_GRAVE, {.race = RACE_PLANT});
    // Both rounds fill all five Main Monster Zones: the Plant and four fillers, or five fillers
    // with the Plant in the Graveyard.
    board.Fill(me, LOCATION_MZONE, from_field ? 4 : 5);
    // A Plant on the field can be banished only where the field goes to banishment.
    if (from_field) board.Affect(me, kBanishFromFieldInstead);
    if (!from_field) {
      board.EndTurn().NeverOffering(c).Resolve();
      EXPECT_TRUE(plant.IsLocation(LOCATION_GRAVE));
      continue;
    }
    board.EndTurn().Trigger(c).Choose(plant).Resolve();
    EXPECT_TRUE(plant.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  }
}

// ---- Coming back beside a Tuner

TEST(GraveyardRevivers, TheTunerFriendRevivesBesideAFaceupTunerAsOftenAsItLikes) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kTunerFriend);
  Card second = board.Place(me, LOCATION_GRAVE, kTunerFriend);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER},
                           {.position = POS_FACEDOWN_DEFENSE});
  // The Tuner is face-down at first and does not count. The change of position below is what makes
  // the activation legal.
  EXPECT_FALSE(board.CanActivate(first));
  board.ChangePosition(me, tuner, POS_FACEUP_ATTACK).Resolve();
  board.Activate(first).Resolve();
  // A second copy is activated in the same turn and also returns, so the name has no limit.
  board.Activate(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
}

TEST(GraveyardRevivers, TheTunerFriendStaysWhenTheTunerIsGone) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kTunerFriend);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER});
  // The opponent's Tuner stays on the field after mine is destroyed, and the revival still fails.
  // The Tuner therefore has to be mine, and it is looked for again at resolution.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER});
  board.Activate(c).Meanwhile([tuner] { Duel::Destroy(tuner, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

// ---- Paying with a big monster, and answering the opponent

TEST(GraveyardRevivers, TheHeavyPriceSendsABigMonsterFromTheHandOncePerTurnPerName) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kHeavyPrice);
  Card second = board.Place(me, LOCATION_GRAVE, kHeavyPrice);
  // Two monsters that cannot pay: the one in the hand has too low a Level, and the Level 8 one is
  // not in the hand. Level 5, placed below, is enough.
  board.Place(me, LOCATION_HAND, {.level = 4});
  board.Place(me, LOCATION_GRAVE, {.level = 8});
  EXPECT_FALSE(board.CanActivate(c));
  Card big = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE) && big.IsLocation(LOCATION_GRAVE));
  // A Level 7 monster could pay for the second copy, so what stops it is the name's use this turn.
  board.Place(me, LOCATION_HAND, {.level = 7});
  EXPECT_FALSE(board.CanActivate(second));
  // My own effect destroys the card, so its other trigger is not offered, and having been revived
  // it is banished.
  board.Destroy(me, c).NeverOffering(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
}

TEST(GraveyardRevivers, TheHeavyPriceBanishesACardWhenTheOpponentDestroysIt) {
  for (auto [what, by, offered] :
       {std::tuple("by the opponent", opponent, true), {"by me", me, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kHeavyPrice);
    Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    if (offered) {
      // The opponent carries out the destruction, so By(me) passes the answer back to the card's
      // player. The continuous Spell is the one card the opponent has to lose.
      board.Destroy(by, c).By(me).Trigger(c).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
    } else {
      board.Destroy(by, c).NeverOffering(c).Resolve();
    }
  }
}

TEST(GraveyardRevivers, TheHeavyPriceWaitsForTheEndOfTheDestroyingEffect) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kHeavyPrice);
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card after = board.Place(opponent, LOCATION_HAND);
  // Another card is moved after the destruction within the same effect. The trigger must still be
  // offered although the destruction is no longer the latest event.
  board.DestroyAmidEffect(opponent, c, after).By(me).Trigger(c).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
}

TEST(GraveyardRevivers, TheHeavyPriceBanishesOncePerTurnAlsoAfterABattle) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_MZONE, kHeavyPrice);
  Card second = board.Place(me, LOCATION_MZONE, kHeavyPrice);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Destruction in battle counts as well. The attacker is also on the opponent's field, so the
  // Spell is named as the target.
  board.Attack(attacker, first).By(me).Trigger(first).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  // A new target replaces the banished one, so the second copy stays silent because of the limit.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// ---- Tributed for a Cyberse, and answering a big Link's destruction

TEST(GraveyardRevivers, TheCircuitRunnerSummonsANegatedCyberseAndLocksTheTurn) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kCircuitRunner);
  // A copy of the card itself lies in the Deck, yet the other Cyberse is the one that must be
  // summoned.
  board.Place(me, LOCATION_DECK, kCircuitRunner);
  Card cyberse = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_CYBERSE});
  Card warrior = board.Place(me, LOCATION_HAND);
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && cyberse.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(cyberse.IsDisabled());
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  // The lock goes by Race: the Warrior is refused while a Cyberse may still be Special Summoned.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, cyberse));
  Card second = board.Place(me, LOCATION_MZONE, kCircuitRunner);
  // Another Cyberse in the Deck keeps the second copy from being refused for lack of a target.
  board.Place(me, LOCATION_DECK, {.race = RACE_CYBERSE});
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(GraveyardRevivers, TheCircuitRunnerLocksEvenWhenNothingIsSummoned) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kCircuitRunner);
  Card cyberse = board.Place(me, LOCATION_DECK, {.race = RACE_CYBERSE});
  Card warrior = board.Place(me, LOCATION_HAND);
  // The card is already Tributed when its one target leaves the Deck. Nothing is summoned, but the
  // lock still applies for the Warrior.
  board.Activate(c).Meanwhile([cyberse] { Duel::SendtoGrave(cyberse, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
}

TEST(GraveyardRevivers, TheCircuitRunnerCountsTheMainZoneItFrees) {
  for (auto [what, location, offered] :
       {std::tuple("from a Main Monster Zone", LOCATION_MZONE, true),
        {"from the Extra Monster Zone", LOCATION_EMZONE, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card c = board.Place(me, location, kCircuitRunner);
    // All five Main Monster Zones are full in both rows. Tributing the card from one of them
    // leaves room for the summon; Tributing it from the Extra Monster Zone leaves all five
    // occupied.
    board.Fill(me, LOCATION_MZONE, location == LOCATION_MZONE ? 4 : 5);
    board.Place(me, LOCATION_DECK, {.race = RACE_CYBERSE});
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(GraveyardRevivers, TheCircuitRunnerAnswersABigLinkOfItsPlayerDestroyed) {
  struct Case {
    const char* what;
    Player owner;
    int rating;
    Player by;
    bool offered;
  };
  // The Link Monster must be mine, have a rating of at least 3 and be destroyed by the opponent;
  // each of the later rows breaks one of these.
  const Case cases[] = {
      {"a Link-3 destroyed by the opponent", me, 3, opponent, true},
      {"a Link-2", me, 2, opponent, false},
      {"a Link-3 destroyed by my own effect", me, 3, me, false},
      {"the opponent's Link-3", opponent, 3, me, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board;
    Card c = board.Place(me, LOCATION_GRAVE, kCircuitRunner);
    // For a Link Monster the level field carries the Link rating.
    Card link = board.Place(
        one.owner, LOCATION_MZONE,
        {.type = TYPE_EFFECT | TYPE_LINK, .level = one.rating, .markers = LINK_MARKER_BOTTOM});
    Play play = board.Destroy(one.by, link);
    ExpectRevival(board, play, c, one.offered);
  }
}

TEST(GraveyardRevivers, TheCircuitRunnerWaitsForTheEndOfTheDestroyingEffect) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kCircuitRunner);
  Card link =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_EFFECT | TYPE_LINK, .level = 3, .markers = LINK_MARKER_BOTTOM});
  Card after = board.Place(opponent, LOCATION_HAND);
  // The opponent's effect destroys the Link Monster and then moves another card, so the revival
  // has to wait for the end of that effect without being lost.
  board.DestroyAmidEffect(opponent, link, after).By(me).Trigger(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(GraveyardRevivers, TheCircuitRunnerAnswersABattleOncePerTurnPerName) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_GRAVE, kCircuitRunner);
  Card second = board.Place(me, LOCATION_GRAVE, kCircuitRunner);
  Plain link = {
      .type = TYPE_EFFECT | TYPE_LINK, .level = 3, .attack = 1000, .markers = LINK_MARKER_BOTTOM};
  Card mine = board.Place(me, LOCATION_MZONE, link);
  // A second Link-3 gives the other copy a destruction it could answer, so its silence after the
  // battle comes from the spent use.
  Card other = board.Place(me, LOCATION_MZONE, link);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, mine).By(me).Trigger(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, other).NeverOffering(second).Resolve();
}

// Used by the opponent, the diver's and the swarm caller's searches and the circuit runner's
// summon from the Deck are declared for no player.
TEST(GraveyardRevivers, TheDeckSearchesAndTheDeckSummonAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_HAND, kLoneDiver);
    Card prey = board.Place(opponent, LOCATION_DECK, kDiversPrey);
    board.Summon(c)
        .Trigger(c)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    // The card is declared for no player but still has to reach its user, the opponent, which the
    // declaration alone would not show.
    EXPECT_TRUE(prey.IsLocation(LOCATION_HAND) && prey.IsControler(opponent));
  }
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_HAND, kSwarmCaller);
    board.Place(opponent, LOCATION_HAND);
    Card tuner = board.Place(opponent, LOCATION_DECK,
                             {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_PLANT});
    board.Summon(c)
        .Trigger(c)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND) && tuner.IsControler(opponent));
  }
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, kCircuitRunner);
    Card cyberse = board.Place(opponent, LOCATION_DECK, {.race = RACE_CYBERSE});
    // The activation Tributes the card itself, and the single Cyberse in the Deck needs no choice.
    board.Activate(c)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
    EXPECT_TRUE(cyberse.IsLocation(LOCATION_MZONE) && cyberse.IsControler(opponent));
  }
}

}  // namespace

// Banished and put back in the Graveyard while its revival waits, it is a new card there: the link
// summons nothing.
TEST(GraveyardRevivers, TheSwarmCallerBanishedAndPutBackWhileItsRevivalWaitsStaysThere) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kSwarmCaller);
  Card synchro =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_PLANT});
  // The Synchro Monster's arrival activates the revival while the caller is in the Graveyard. The
  // two moves that follow end in the same place, so a check of the location alone would not notice
  // that the card had been away.
  board.SummonByEffect(synchro)
      .Trigger(c)
      .Meanwhile([&] {
        Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(c, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}
