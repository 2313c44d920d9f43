/*
 * Plays out duels on a simulated board to test three cards, chosen by passcode: one used from the
 * hand or the field, a Ritual Monster and an Xyz Monster. A test builds a Board, places real cards
 * by passcode next to bare monsters described by Plain values, and then starts an action such as
 * Summon, Attack or Activate. The action is followed by chained steps that script who answers,
 * which effect starts and what is chosen, and Resolve comes last in the chain. Card locations,
 * Life Points, material counts and negation are read after that. Refusals are tested with
 * CanActivate, CanSummon or NeverOffering, usually with the other conditions met so that a single
 * one is missing.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kKey = 15983048, kRitual = 19489718, kXyz = 26988374;

// Being an Effect Monster without a Level of its own here, it can qualify for an effect through
// its setcode but not as a Normal Monster.
const Plain kMagikey = {.type = TYPE_EFFECT, .setcodes = {SET_MAGIKEY}};

TEST(Magikey, TheKeyIsMaterialOnlyForMagikeyMonsters) {
  Board board;
  Card key = board.Place(me, LOCATION_MZONE, kKey);
  for (CardType kind : {TYPE_SYNCHRO, TYPE_XYZ}) {
    Card ours =
        board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | kind, .setcodes = {SET_MAGIKEY}});
    // The same Extra Deck monster without the setcode, so the archetype is the sole difference
    // between the accepted and the refused summon.
    Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | kind});
    bool synchro = kind == TYPE_SYNCHRO;
    EXPECT_TRUE(synchro ? key.IsCanBeSynchroMaterial(ours) : key.IsCanBeXyzMaterial(ours));
    EXPECT_FALSE(synchro ? key.IsCanBeSynchroMaterial(other) : key.IsCanBeXyzMaterial(other));
    // Asked without naming a monster to be summoned, the key still counts as possible material;
    // the limit applies once the summoned monster is known.
    EXPECT_TRUE(synchro ? key.IsCanBeSynchroMaterial() : key.IsCanBeXyzMaterial());
  }
}

TEST(Magikey, TheKeyGrantsASecondNormalSummonForAMagikey) {
  Board board;
  Card key = board.Place(me, LOCATION_HAND, kKey);
  Card copy = board.Place(me, LOCATION_HAND, kKey);
  // The face-up Magikey monster the hand effect requires; without it the activation below would be
  // refused.
  board.Place(me, LOCATION_MZONE, kMagikey);
  Card plain = board.Place(me, LOCATION_HAND), other = board.Place(me, LOCATION_HAND);
  Card magikey = board.Place(me, LOCATION_HAND, kMagikey);
  board.Activate(key).Resolve();
  EXPECT_TRUE(board.WasShown(key, opponent));
  EXPECT_TRUE(key.IsLocation(LOCATION_HAND));
  // The copy has the same face-up Magikey to rely on, so the refusal comes from the limit by name.
  EXPECT_FALSE(board.CanActivate(copy));
  // The regular Normal Summon goes to a plain monster first. Whatever can still be summoned must
  // then use the extra summon, which is why the other plain monster is refused and the Magikey
  // accepted.
  board.Summon(plain).Resolve();
  EXPECT_FALSE(board.CanSummon(other));
  EXPECT_TRUE(board.CanSummon(magikey));
  board.Summon(magikey).Resolve();
  // The copy is itself a Magikey card, so its refusal shows that the extra summon is a single one
  // and is now spent.
  EXPECT_FALSE(board.CanSummon(copy));
}

// Not without a face-up Magikey monster.
TEST(Magikey, TheKeyNeedsAFaceupMagikey) {
  Board board;
  Card key = board.Place(me, LOCATION_HAND, kKey);
  board.Place(me, LOCATION_MZONE, kMagikey, {.position = POS_FACEDOWN_DEFENSE});
  // This face-up monster is what allows the activation. It has no type given and so is a Normal
  // Monster, showing that the setcode counts whatever the kind of monster.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MAGIKEY}, .attribute = ATTRIBUTE_DARK});
  EXPECT_TRUE(board.CanActivate(key));
  // A second board holds just the face-down Magikey, which is not enough.
  Board other;
  Card lone = other.Place(me, LOCATION_HAND, kKey);
  other.Place(me, LOCATION_MZONE, kMagikey, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(other.CanActivate(lone));
}

TEST(Magikey, TheKeyRevivesALowNormalOrMagikeyInDefense) {
  Board board;
  Card key = board.Place(me, LOCATION_HAND, kKey);
  // A Plain without a type is a Normal Monster. Level 4 is the highest that qualifies: the Level 5
  // below is one too many, and the Level 3 Effect Monster has a low Level but neither the type nor
  // the setcode.
  Card normal = board.Place(me, LOCATION_GRAVE, {.level = 4});
  Card magikey = board.Place(me, LOCATION_GRAVE, kMagikey);
  board.Place(me, LOCATION_GRAVE, {.level = 5});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 3});
  board.Summon(key).Trigger(key).Offering({normal, magikey}).Choose({normal}).Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(normal.IsPosition(POS_FACEUP_DEFENSE));
  // Once per turn by name: a second copy Normal Summoned with the extra summon is not offered.
  Card copy = board.Place(me, LOCATION_HAND, kKey);
  // Keeps a legal target in the Graveyard, so a missing offer for the copy cannot be blamed on
  // having nothing to revive.
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  // The key's own summon used up the regular Normal Summon, so a third copy in hand supplies the
  // extra one. That this works after the revival shows the two effects have separate limits.
  board.Activate(board.Place(me, LOCATION_HAND, kKey)).Resolve();
  board.Summon(copy).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  // Only its Normal Summon starts it.
  Board again;
  // A Level 4 Normal Monster waits in the Graveyard again, leaving the way of summoning as the
  // missing condition.
  Card special = again.Place(me, LOCATION_HAND, kKey);
  again.Place(me, LOCATION_GRAVE, {.level = 4});
  again.SummonByEffect(special).NeverOffering(special).Resolve();
}

TEST(Magikey, TheRitualSearchesWhenRitualSummoned) {
  Board board;
  Card ritual = board.Place(me, LOCATION_HAND, kRitual);
  Card found = board.Place(me, LOCATION_DECK, kKey);
  // The monster is summoned directly by an effect, without a Ritual Spell. The summon type makes
  // it count as Ritual Summoned, and ignoring the revive limit lets the summon through.
  board.SummonByEffect(ritual, {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true})
      .Trigger(ritual)
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  // Once per turn by name.
  board.Place(me, LOCATION_DECK, kKey);
  // Another key was just put in the Deck, so the second Ritual Monster has something to find and
  // is held back by the limit alone.
  Card copy = board.Place(me, LOCATION_HAND, kRitual);
  board.SummonByEffect(copy, {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true})
      .NeverOffering(copy)
      .Resolve();
  Board other;
  // Summoned without the Ritual type, it stays silent although the Deck holds a card to find.
  Card plain = other.Place(me, LOCATION_GRAVE, kRitual);
  other.Place(me, LOCATION_DECK, kKey);
  other.SummonByEffect(plain, {.ignore_revive_limit = true}).NeverOffering(plain).Resolve();
}

TEST(Magikey, TheRitualTradesHandCardsAndNegatesAMatchingMonster) {
  Board board;
  Card ritual = board.Place(me, LOCATION_MZONE, kRitual);
  // A DARK Normal Monster in my Graveyard supplies the Attribute that the battled monster has to
  // share.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  // High DEF in Defense Position is there to keep the target on the field after the battle, since
  // its negation is read afterwards and again after the turn ends.
  Card target = board.Place(opponent, LOCATION_MZONE,
                            {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
  Card first = board.Place(me, LOCATION_HAND), second = board.Place(me, LOCATION_HAND);
  // Counted before the attack: two cards go into the Deck and two are drawn, so the size must come
  // out unchanged.
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  board.Attack(ritual, target).Trigger(ritual).Choose({first, second}).Resolve();
  // Both returned cards are still in the Deck, so the two cards now in hand are different ones.
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK) && second.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck);
  EXPECT_TRUE(target.IsDisabled());
  // The negation lasts for this turn and has to be gone once the turn ends.
  board.EndTurn().Resolve();
  EXPECT_FALSE(target.IsDisabled());
}

// Once per turn: a second attack on it in the opponent's turn is not answered.
TEST(Magikey, TheRitualAnswersOneBattleATurn) {
  Board board({.turn_player = opponent});
  Card ritual = board.Place(me, LOCATION_MZONE, kRitual);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_HAND);
  Card first =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK});
  // It matches the DARK monster in the Graveyard just as the first does, and the cards drawn in
  // the first battle leave something in hand to return, so the turn limit is what silences the
  // second battle.
  Card second =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK});
  // The opponent is the one attacking, so the script switches to me before the trigger is
  // answered.
  board.Attack(first, ritual).By(me).Trigger(ritual).ChooseAny().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  board.Attack(second, ritual).NeverOffering(ritual).Resolve();
}

// Not when the Attribute differs, nor on a direct attack.
TEST(Magikey, TheRitualWantsAMatchingBattleTarget) {
  // ATTRIBUTE_NONE marks the direct attack: the target is then an empty Card instead of a monster.
  for (Attribute attribute : {ATTRIBUTE_LIGHT, ATTRIBUTE_NONE}) {
    Board board;
    Card ritual = board.Place(me, LOCATION_MZONE, kRitual);
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
    // This LIGHT monster shares the LIGHT target's Attribute but is an Effect Monster without the
    // setcode, so it must not count as a match.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT});
    board.Place(me, LOCATION_HAND);
    Card target = attribute == ATTRIBUTE_NONE
                      ? Card()
                      : board.Place(opponent, LOCATION_MZONE,
                                    {.type = TYPE_EFFECT, .attribute = attribute, .defense = 3000},
                                    {.position = POS_FACEUP_DEFENSE});
    board.Attack(ritual, target).NeverOffering(ritual).Resolve();
  }
}

// A target turned face-down or taken keeps its effects, no card is drawn, and the cards stay in the
// Deck.
TEST(Magikey, TheRitualDrawsNothingWhenTheTargetIsGone) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Board board;
    Card ritual = board.Place(me, LOCATION_MZONE, kRitual);
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
    Card target = board.Place(opponent, LOCATION_MZONE,
                              {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .defense = 3000},
                              {.position = POS_FACEUP_DEFENSE});
    Card card = board.Place(me, LOCATION_HAND);
    // The Play is kept in a variable because one of the two cases needs an extra answer before it
    // resolves.
    Play play = board.Attack(ritual, target);
    (void)play.Trigger(ritual).Meanwhile([&] {
      if (taken) {
        Duel::GetControl(target, me);
      } else {
        Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE);
      }
    });
    // With one monster fewer on the opponent's field, the attack may be called off.
    if (taken) (void)play.No();
    play.Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
    // The hand held one card, which went back to the Deck. A draw would have left one card here
    // instead of none.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    EXPECT_FALSE(target.IsDisabled());
  }
}

// The Ritual monster banished and put back while its trigger waits is a new card that battles
// nothing: the monster it battled keeps its effects and no card is drawn.
TEST(Magikey, TheRitualThatCameBackANewCardNegatesNothing) {
  Board board;
  Card ritual = board.Place(me, LOCATION_MZONE, kRitual);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  Card target = board.Place(opponent, LOCATION_MZONE,
                            {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
  Card card = board.Place(me, LOCATION_HAND);
  board.Attack(ritual, target)
      .Trigger(ritual)
      .Meanwhile([&] { BanishAndReturn(ritual); })
      .Resolve();
  // Returning the hand card does not depend on the Ritual Monster still battling, so it happens
  // anyway; the draw and the negation do depend on it.
  EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
  EXPECT_FALSE(target.IsDisabled());
}

// Two Level 8 monsters, and no more even with a third to hand.
TEST(Magikey, TheXyzIsSummonedWithExactlyTwoLevelEightMonsters) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  Group eights = board.Fill(me, LOCATION_MZONE, 3, {.level = 8});
  // Its Level is wrong, so it is absent from the materials offered below.
  board.Place(me, LOCATION_MZONE, {.level = 4});
  // Three Level 8 monsters are present, yet a summon that demands at least three materials is
  // impossible, so two is also the maximum.
  EXPECT_FALSE(xyz.IsXyzSummonable({.min = 3}));
  board.SpecialSummon(xyz)
      .Offering({eights[0], eights[1], eights[2]})
      .Choose({eights[0], eights[1]})
      .Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_EQ(xyz.GetOverlayCount(), 2);
  EXPECT_TRUE(eights[2].IsLocation(LOCATION_MZONE));
}

TEST(Magikey, TheXyzBurnsForWhatYourNormalMonsterDestroys) {
  // Both attackers have 2500 ATK and differ only in type, so the Effect Monster's case shows that
  // the burn needs a Normal Monster.
  for (auto [plain, offered] : {std::pair(Plain{.attack = 2500}, true),
                                {Plain{.type = TYPE_EFFECT, .attack = 2500}, false}}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    Card attacker = board.Place(me, LOCATION_MZONE, plain);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
    if (offered) {
      // A second material, so that one is left after the first use and the silence in the second
      // battle cannot come from lacking a material.
      board.Attach(xyz);
      Card second = board.Place(me, LOCATION_MZONE, plain);
      Card another = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
      board.Attack(attacker, victim).Trigger(xyz).ChooseAny().Resolve();
      // The battle deals 2500 - 1800 = 700 and the burn adds the victim's 1800 ATK, leaving 5500.
      EXPECT_EQ(Duel::GetLP(opponent), 8000 - 700 - 1800);
      EXPECT_EQ(xyz.GetOverlayCount(), 1);
      // Once a turn.
      board.Attack(second, another).NeverOffering(xyz).Resolve();
      EXPECT_EQ(xyz.GetOverlayCount(), 1);
    } else {
      board.Attack(attacker, victim).NeverOffering(xyz).Resolve();
    }
  }
}

// Sides go by control in the battle: a victim of mine that the opponent controlled, a Normal
// monster of theirs that I control, also one that fell with its victim and went back to its owner's
// Graveyard, and my Normal monster under attack all bring the burn of the victim's base ATK.
TEST(Magikey, TheXyzBurnsByWhoControlsTheBattlingMonsters) {
  enum Kind { kVictimMine, kAttackerTheirs, kAttackerTheirsFalls, kDefending };
  for (Kind kind : {kVictimMine, kAttackerTheirs, kAttackerTheirsFalls, kDefending}) {
    SCOPED_TRACE(kind);
    const bool theirs = kind == kAttackerTheirs || kind == kAttackerTheirsFalls;
    // With 1800 ATK the attacker ties with its victim and both are destroyed; with 2500 it
    // survives.
    const int strength = kind == kAttackerTheirsFalls ? 1800 : 2500;
    // My monster can be attacked only in the opponent's turn, so that case starts there.
    Board board({.turn_player = kind == kDefending ? opponent : me});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    Card normal =
        board.Place(theirs ? opponent : me, LOCATION_MZONE, {.attack = strength, .defense = 2500});
    // Placed for the opponent and then taken over, the monster is owned by them and controlled by
    // me when it battles.
    if (theirs) Duel::GetControl(normal, me);
    Card victim = board.Place(kind == kVictimMine ? me : opponent, LOCATION_MZONE,
                              {.type = TYPE_EFFECT, .attack = 1800, .defense = 0});
    if (kind == kVictimMine) Duel::GetControl(victim, opponent);
    // In the defending case the 1800 ATK victim attacks into my 2500 ATK monster and is destroyed
    // by its own attack.
    Play play = kind == kDefending ? board.Attack(victim, normal) : board.Attack(normal, victim);
    play.Trigger(xyz).ChooseAny().Resolve();
    EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    // At strength 2500 this is 8000 - 700 - 1800 = 5500. In the tie there is no battle damage, so
    // it is 8000 - 0 - 1800 = 6200.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (strength - 1800) - 1800);
  }
}

TEST(Magikey, TheXyzBanishesAMatchingMonsterInTheOpponentsMainPhase) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // Kept by name so that the script can pick this material and the test can find it in the
  // Graveyard.
  Card spent = board.Attach(xyz);
  board.Attach(xyz);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
  Card wind = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  // No FIRE monster lies in my Graveyard, so this one must be missing from the offer.
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The opponent's empty effect gives the Xyz Monster something to respond to. The order of the
  // steps matters: the target is chosen on activation, the watcher then responds, and the material
  // is picked only after that, so it is detached during resolution and not paid as a cost.
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(xyz)
      .Offering({wind})
      .Choose({wind})
      .By(opponent)
      .Respond(watcher)
      .By(me)
      .Choose({spent})
      .Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE));
}

// Not in my own turn, nor without a material.
TEST(Magikey, TheXyzsBanishmentNearMisses) {
  // Each round breaks one condition: first my own turn with a material attached, then the
  // opponent's turn with none. The WIND monsters in my Graveyard and on the opponent's field match
  // in both.
  for (bool mine : {true, false}) {
    Board board({.turn_player = mine ? me : opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    if (mine) board.Attach(xyz);
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
    EXPECT_FALSE(board.CanActivate(xyz, 1));
  }
}

// The Ritual's search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Magikey, TheRitualsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card ritual = board.Place(opponent, LOCATION_HAND, kRitual);
  board.Place(opponent, LOCATION_DECK, kKey);
  // The declaration is inspected after the trigger has been activated and before a card is chosen,
  // while the search is still pending.
  board.SummonByEffect(ritual, {.type = SUMMON_TYPE_RITUAL, .ignore_revive_limit = true})
      .Trigger(ritual)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
