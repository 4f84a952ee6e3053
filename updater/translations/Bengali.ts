<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>প্রমাণীকরণ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>অনুগ্রহ করে ডাউনলোডের অবস্থানের জন্য ব্যবহারকারীর নাম ও পাসওয়ার্ড দিন</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>ব্যবহারকারীর নাম:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>পাসওয়ার্ড:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>আপডেটার</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>আপডেট ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>বাকি সময়: ০ মিনিট</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>থামান</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>আপডেট প্যাকেজ ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>বাকি সময়</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>আপডেট ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>ডাউনলোড সম্পূর্ণ!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>ইনস্টলার আলাদাভাবে খুলবে</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>ইনস্টলেশন প্যাকেজ আপডেট করতে &quot;OK&quot; ক্লিক করুন</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>আপডেট ইনস্টল করতে আপনাকে অ্যাপ্লিকেশন থেকে বের হতে হতে পারে। এটি একটি বাধ্যতামূলক আপডেট, এখন বের হলে অ্যাপ্লিকেশন বন্ধ হয়ে যাবে।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>আপডেট ইনস্টল করতে আপনাকে অ্যাপ্লিকেশন থেকে বের হতে হতে পারে।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>আপডেট প্রয়োগ করতে &quot;খুলুন&quot; বোতামে ক্লিক করুন।</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>আপডেট প্যাকেজ খুঁজে পাওয়া যায়নি!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>আপডেট প্যাকেজ যাচাই করা যায়নি।</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>আপডেট প্রোগ্রাম</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>আপনি কি নিশ্চিত যে ডাউনলোড বাতিল করতে চান? এটি একটি বাধ্যতামূলক আপডেট, এখন বের হলে অ্যাপ্লিকেশন বন্ধ হয়ে যাবে।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>আপনি কি নিশ্চিত যে ডাউনলোড বাতিল করতে চান?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 বাইট</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>প্রায় ১ ঘণ্টা</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>প্রায় %1 ঘণ্টা</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>১ মিনিট</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 মিনিট</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>১ সেকেন্ড</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 সেকেন্ড</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>%1-এর এই কপিটি সিস্টেমে ইনস্টল করা আছে: এটি আপনার ব্যবহৃত প্যাকেজ ম্যানেজার বা ইনস্টলারের মাধ্যমে আপডেট হয়, Renlift-এর মাধ্যমে নয়।</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>আপডেটের ঠিকানা %1 কোনো https ঠিকানা নয়, তাই এর উত্তরের উপর ভরসা করা যায়নি।</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>আপডেটের বিবরণ আনা যায়নি: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>আপডেটের বিবরণটি বৈধ নয়।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>আপডেটের বিবরণে এই সিস্টেমের জন্য কোনো সংস্করণের উল্লেখ নেই।</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>আপডেট পরীক্ষা সম্পন্ন করা যায়নি</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>আপনি কি এখনই আপডেট ডাউনলোড করতে চান?&lt;br /&gt;এটি একটি বাধ্যতামূলক আপডেট, এখন বের হলে অ্যাপ্লিকেশন বন্ধ হয়ে যাবে।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>আপনি কি এখনই আপডেট ডাউনলোড করতে চান?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>পরিবর্তনের তালিকা:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2-এর সংস্করণ %1 প্রকাশিত হয়েছে!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>অভিনন্দন! আপনি %1-এর সর্বশেষ সংস্করণ ব্যবহার করছেন</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>এই মুহূর্তে কোনো আপডেট নেই</translation>
    </message>
</context>
</TS>
