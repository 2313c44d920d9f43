/*
 * Plays short duels on a simulated board and checks where cards end up, what they are equipped to
 * and what attack or life points result. The tests share no state: a fresh Board is built for
 * every test or table row, and cards are placed straight into their locations. An action is then
 * queued together with the answers the players will give, such as accepting a trigger or choosing
 * a card, and Resolve carries it through before the expectations read the result. Meanwhile hooks
 * in between, after activation and before resolution, to change the board under a pending effect.
 */
#include "board.h"

namespace {

constexpr Passcode kHorn = 3019642;
constexpr Passcode kDragon = 18967507;
constexpr Passcode kSpell = 1157683;
const Plain kSmallDragon = {.race = RACE_DRAGON, .level = 3, .attack = 1200};
// No attack is given, so the default for Plain applies; the Continuous Spell test counts on it
// being 1000.
const Plain kCyberdark = {.type = TYPE_EFFECT, .setcodes = {SET_CYBERDARK}, .race = RACE_MACHINE};

// ---- The monster that equips a small Dragon

TEST(Cyberdark, TheHornEquipsASmallDragonAndGainsItsPrintedAttack) {
  struct Row {
    Plain equipped;
    bool taken;
  };
  // The refused rows each change one property of the accepted Dragon: Level 4 instead of 3, then
  // Machine instead of Dragon. A failing row therefore names the filter that broke.
  for (Row row : {Row{kSmallDragon, true},
                  {{.race = RACE_DRAGON, .level = 4, .attack = 1200}, false},
                  {{.race = RACE_MACHINE, .level = 3, .attack = 1200}, false}}) {
    Board board;
    Card horn = board.Place(me, LOCATION_HAND, kHorn);
    Card equipped = board.Place(me, LOCATION_GRAVE, row.equipped);
    // The trigger is mandatory, so it is expected in the refused rows too, where it resolves
    // without equipping anything.
    board.Summon(horn).Forced(horn).Resolve();
    EXPECT_EQ(equipped.GetEquipTarget() == horn, row.taken);
    // 800 is the Horn's own attack: 800 + 1200 = 2000 with the Dragon equipped, 800 without.
    EXPECT_EQ(horn.GetAttack(), 800 + (row.taken ? 1200 : 0));
  }
}

TEST(Cyberdark, TheHornsTriggerStartsWithNoRoomAndEquipsNothing) {
  Board board;
  Card horn = board.Place(me, LOCATION_HAND, kHorn);
  // Five cards occupy the whole Spell & Trap Zone, leaving no place for an Equip Card. The Dragon
  // itself would qualify, so room is the only thing lacking.
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card dragon = board.Place(me, LOCATION_GRAVE, kSmallDragon);
  board.Summon(horn).Forced(horn).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
}

TEST(Cyberdark, TheHornsEquipStopsWhenTheHornTurnedFaceDown) {
  Board board;
  Card horn = board.Place(me, LOCATION_HAND, kHorn);
  Card dragon = board.Place(me, LOCATION_GRAVE, kSmallDragon);
  // The Horn is face-up when its trigger starts and turns face-down before the trigger resolves,
  // so the equip must look at the Horn again at resolution.
  board.Summon(horn)
      .Forced(horn)
      .Meanwhile([&] { Duel::ChangePosition(horn, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
}

TEST(Cyberdark, TheHornsEquipCardDiesInItsPlaceInBattleOnly) {
  for (bool battle : {true, false}) {
    Board board;
    Card horn = board.Place(me, LOCATION_HAND, kHorn);
    Card dragon = board.Place(me, LOCATION_GRAVE, kSmallDragon);
    board.Summon(horn).Forced(horn).Resolve();
    // The rest of the test means nothing without the equip, so a failure here ends it.
    ASSERT_EQ(dragon.GetEquipTarget(), horn);
    // Passes the turn, so that the opponent is the one who can declare an attack.
    board.EndTurn().Resolve();
    if (battle) {
      // 3000 beats the equipped Horn's 800 + 1200 = 2000, so the battle would destroy the Horn if
      // nothing took its place.
      Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      board.Attack(attacker, horn).Resolve();
    } else {
      board.Destroy(opponent, horn).Resolve();
    }
    // The Dragon reaches the graveyard either way: in battle it is destroyed instead of the Horn,
    // while an effect destroys the Horn and the Equip Card goes with it. Only the Horn's own place
    // tells the two apart.
    EXPECT_EQ(horn.IsOnField(), battle);
    EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Cyberdark, TheHornBurns300WhenItDestroysAnOpposingMonster) {
  Board board;
  Card horn = board.Place(me, LOCATION_MZONE, kHorn);
  board.Attack(horn, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Forced(horn).Resolve();
  // The first 300 is battle damage, 800 - 500, and the second is the burn, which leaves 7400.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300 - 300);
}

TEST(Cyberdark, TheHornTakesFromTheOpponentsGraveyardOnlyInItsWorld) {
  for (bool world : {false, true}) {
    Board board;
    Card horn = board.Place(me, LOCATION_HAND, kHorn);
    Card theirs = board.Place(opponent, LOCATION_GRAVE, kSmallDragon);
    // The effect is put on the player, not on the Horn, and must be there before the summon
    // because the trigger picks from the graveyards.
    if (world) board.Affect(me, EFFECT_CYBERDARK_WORLD);
    board.Summon(horn).Forced(horn).Resolve();
    EXPECT_EQ(theirs.GetEquipTarget() == horn, world);
  }
}

// ---- The Fusion Monster

Group Members(Board& board, int count) { return board.Fill(me, LOCATION_MZONE, count, kCyberdark); }

TEST(Cyberdark, TheDragonIsFusedFromFiveCyberdarkEffectMonsters) {
  for (bool normal_one : {false, true}) {
    Board board;
    Card dragon = board.Place(me, LOCATION_EXTRA, kDragon);
    Members(board, 4);
    // The fifth material differs from the other four only in being a Normal Monster in one pass.
    // Without it there are just four valid materials, so the fusion cannot be started.
    board.Place(me, LOCATION_MZONE,
                {.type = normal_one ? TYPE_NORMAL : TYPE_EFFECT, .setcodes = {SET_CYBERDARK}});
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    // Gives a blank Spell a Fusion Summon effect, which keeps the test independent of any real
    // fusion card.
    Fusion::RegisterSummonEff(spell);
    if (normal_one) {
      EXPECT_FALSE(board.CanActivate(spell));
      continue;
    }
    // The materials now in the graveyard include Machines, so the Dragon's optional equip is
    // offered on its summon and needs an answer.
    board.Activate(spell).ChooseAny(5).Decline(dragon).Resolve();
    EXPECT_TRUE(dragon.IsFusionSummoned());
  }
}

TEST(Cyberdark, TheDragonBindsOnlyInTheExtraDeck) {
  Board board;
  Card extra = board.Place(me, LOCATION_EXTRA, kDragon);
  Card buried = board.Place(me, LOCATION_GRAVE, kDragon);
  // The same kind of summon is tried on both copies, so only their starting location can explain
  // the different results.
  board.SummonByEffect(extra).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
  // Once this copy leaves the graveyard there is nothing there to equip, so no answer to its
  // trigger is queued.
  board.SummonByEffect(buried).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_MZONE));
}

TEST(Cyberdark, TheDragonMayEquipAMonsterAndGainsItsBaseAttack) {
  struct Row {
    Plain equipped;
    int gain;
  };
  // The Level 8 Machine shows that there is no small-Level limit as with the Horn: 1000 + 2500 =
  // 3500. The Dragon with 0 attack shows that a monster adding nothing can still be equipped,
  // leaving 1000.
  for (Row row : {Row{{.race = RACE_MACHINE, .level = 8, .attack = 2500}, 2500},
                  {{.race = RACE_DRAGON, .attack = 0}, 0}}) {
    Board board;
    Card dragon = board.Place(me, LOCATION_GRAVE, kDragon);
    Card equipped = board.Place(me, LOCATION_GRAVE, row.equipped);
    board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR, .attack = 3000});  // not offered
    board.SummonByEffect(dragon).Trigger(dragon).Resolve();
    EXPECT_EQ(equipped.GetEquipTarget(), dragon);
    EXPECT_EQ(dragon.GetAttack(), 1000 + row.gain);
  }
}

TEST(Cyberdark, TheDragonMayDeclineItsEquip) {
  Board board;
  Card dragon = board.Place(me, LOCATION_GRAVE, kDragon);
  Card machine = board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
  board.Place(opponent, LOCATION_GRAVE, {.race = RACE_MACHINE});
  board.SummonByEffect(dragon).Decline(dragon).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE));
}

TEST(Cyberdark, TheDragonReachesTheOpposingGraveyardOnlyInItsWorld) {
  for (bool world : {false, true}) {
    Board board;
    Card dragon = board.Place(me, LOCATION_GRAVE, kDragon);
    Card theirs = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_DRAGON});
    if (world) {
      board.Affect(me, EFFECT_CYBERDARK_WORLD);
      board.SummonByEffect(dragon).Trigger(dragon).Resolve();
    } else {
      // An optional trigger without a legal card is not offered at all, unlike the Horn's
      // mandatory one, which starts regardless.
      board.SummonByEffect(dragon).NeverOffering(dragon).Resolve();
    }
    EXPECT_EQ(theirs.GetEquipTarget() == dragon, world);
  }
}

TEST(Cyberdark, TheDragonNegatesTheOpponentsActivationsForEquipCards) {
  // The opponent is the turn player so that they can activate Spells from their hand.
  Board board({.turn_player = opponent});
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card first = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(first, dragon);
  Card second = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(second, dragon);
  // Both rounds happen in the same turn, so the negation has no once-a-turn limit; each use costs
  // one Equip Card.
  for (Card sent : {first, second}) {
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(spell).Does(action::Recover(500)).Register();
    board.Activate(spell).Respond(dragon).By(me).Choose({sent}).Resolve();
    EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  }
  // Had either Spell resolved, the opponent would stand at 8500 or more.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::Recover(500)).Register();
  board.Activate(spell).NeverOffering(dragon).Resolve();  // no Equip Card left
}

TEST(Cyberdark, TheDragonLetsItsOwnPlayersActivationsBe) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // An Equip Card is available, so the Dragon stays silent because of who activated the Spell and
  // not because it has nothing to send.
  board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), dragon);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::Recover(500)).Register();
  board.Activate(spell).NeverOffering(dragon).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
}

// ---- The Continuous Spell

TEST(Cyberdark, TheSpellEquipsFromEitherGraveyardForAThousand) {
  Board board;
  // Already face-up on the field, so Activate uses its effect instead of playing the card.
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card member = board.Place(me, LOCATION_MZONE, kCyberdark);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_CYBERDARK}});  // a Normal Monster
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_DRAGON});
  board.Place(opponent, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  // Offering states the exact set of legal choices: the Normal Monster is missing from the first
  // and the Warrior from the second. The opposing graveyard is open here without the world effect.
  board.Activate(spell).Offering({member}).Choose({member}).Offering({theirs}).Resolve();
  EXPECT_EQ(theirs.GetEquipTarget(), member);
  EXPECT_EQ(member.GetAttack(), 1000 + 1000);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(Cyberdark, TheSpellEquipsNothingToAFaceDownTargetOrWithoutRoom) {
  for (bool facedown : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card member = board.Place(me, LOCATION_MZONE, kCyberdark);
    Group machines = board.Fill(me, LOCATION_GRAVE, 2, {.race = RACE_MACHINE});
    board.Activate(spell)
        .Meanwhile([&] {
          if (facedown) {
            Duel::ChangePosition(member, POS_FACEDOWN_DEFENSE);
          } else {
            // The free zones are counted once, before the loop, because every placement lowers the
            // number. The Spell holds one of five zones, so four cards go in.
            for (int i = Duel::GetLocationCount(me, LOCATION_SZONE); i > 0; --i) {
              board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
            }
          }
        })
        .Resolve();
    EXPECT_TRUE(machines[0].IsLocation(LOCATION_GRAVE) && machines[1].IsLocation(LOCATION_GRAVE));
  }
}

TEST(Cyberdark, TheSpellTradesAMachinesEquipCardForAnOpposingCard) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  // It is a Machine but not a Cyberdark, and the graveyards are empty, so the equip option is
  // closed and only the trade remains.
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card traded = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(traded, machine);
  // An Equip Card on a monster that is no Machine must not appear in the offer below.
  board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), warrior);
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // A second opposing card makes the choice of target a real one.
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Offering({traded}).Choose({traded}).Choose({target}).Resolve();
  EXPECT_TRUE(traded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
}

TEST(Cyberdark, EachOfTheSpellsOptionsIsThePlayersOnceATurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card copy = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card member = board.Place(me, LOCATION_MZONE, kCyberdark);
  Card equipped = board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
  // Stays in the graveyard after the first equip, so the copy is kept from equipping by the
  // player's limit and not by a lack of monsters.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Option(aux::Stringid(kSpell, 0)).Choose({equipped}).Resolve();
  ASSERT_EQ(equipped.GetEquipTarget(), member);
  // Each copy once a turn, though the destroy option is still open.
  EXPECT_FALSE(board.CanActivate(spell));
  // The equipped Machine's card is on a Cyberdark Machine: only the destroy option is left.
  board.Activate(copy).Resolve();
  EXPECT_TRUE(equipped.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(spell) || board.CanActivate(copy));
  // The first call passes the turn to the opponent and the second brings it back, when the limits
  // have been renewed.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(spell));
}

}  // namespace
